#ifndef INCLUDED_LootCategoryProperty_H
#define INCLUDED_LootCategoryProperty_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/property/Property.h"

#include <memory>

class LootCategoryPropertyTemplate;
class Object;

// The object's loot category, answered by its loot category property; an object without one
// leaves the asker's default.
struct GetLootCategoryQuery
{
	static QueryType<CrcString const *> const & get();
	static CrcString const & query(EventContextOwner & object, CrcString const & defaultAnswer);
};

// Makes its object answer "GetLootCategoryQuery" with its template's category, for as long as
// the property lives.
class LootCategoryProperty : public Property
{
public:
	// The CRC-32C of "LootCategoryProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	LootCategoryProperty(Object & owner, std::shared_ptr<LootCategoryPropertyTemplate const> const & propertyTemplate);
	~LootCategoryProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;

private:
	CrcString const * answerLootCategory();

	LootCategoryPropertyTemplate const & m_template;
};

#endif
