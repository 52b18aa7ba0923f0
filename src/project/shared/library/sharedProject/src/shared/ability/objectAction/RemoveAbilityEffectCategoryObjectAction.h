#ifndef INCLUDED_RemoveAbilityEffectCategoryObjectAction_H
#define INCLUDED_RemoveAbilityEffectCategoryObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

#include <vector>

// Removes the object's effects of some ability effect categories: performing asks the object
// for its effects ("GetAbilityEffectsQuery") and hands the template name of each whose
// category is listed to the ability effect interface, in the answer's order.
//
//   FORM "RAEC" > CHUNK "0000": strings "AbilityEffectCategory" until the chunk ends
//
// The editor shows the list "AbilityEffectCategories" of selections among the category
// table's names.
class RemoveAbilityEffectCategoryObjectAction : public GameObjectAction<RemoveAbilityEffectCategoryObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	std::vector<CrcString> const & getCategories() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	// The category table's warning for each category it lacks.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	std::vector<CrcString> m_categories;
};

#endif
