/*
 * Makes an object answer the loot category query from its property template. The property
 * subscribes its answer method on construction and unsubscribes it on destruction.
 * GetLootCategoryQuery asks the object and falls back to the caller's default when nothing
 * answers. Both the class id and the property's own id are the CRC of the property's name,
 * computed once during static initialization.
 */
#include "shared/loot/LootCategoryProperty.h"

#include "shared/loot/LootCategoryPropertyTemplate.h"

#include "shared/core/Crc.h"
#include "shared/object/Object.h"

namespace LootCategoryPropertyNamespace
{
	char const * const cs_lootCategoryPropertyName = "LootCategoryProperty";
	uint32 const cs_lootCategoryPropertyId = Crc::calculate(cs_lootCategoryPropertyName);
}

using namespace LootCategoryPropertyNamespace;

QueryType<CrcString const *> const & GetLootCategoryQuery::get()
{
	// Built on the first call and shared by every asker and answerer, so subscribe, ask and
	// unsubscribe always meet the same query object.
	static QueryType<CrcString const *> const s_query("GetLootCategoryQuery");
	return s_query;
}

CrcString const & GetLootCategoryQuery::query(EventContextOwner & object, CrcString const & defaultAnswer)
{
	// A null default is asked for, so a null answer means no property answered, and the caller's
	// default is returned instead.
	CrcString const * const answer = get().ask(object, nullptr);
	return answer ? *answer : defaultAnswer;
}

uint32 LootCategoryProperty::getPropertyClassId()
{
	return cs_lootCategoryPropertyId;
}

LootCategoryProperty::LootCategoryProperty(Object & owner, std::shared_ptr<LootCategoryPropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_template(*propertyTemplate)
{
	GetLootCategoryQuery::get().subscribe(owner, this, &LootCategoryProperty::answerLootCategory);
}

LootCategoryProperty::~LootCategoryProperty()
{
	// Uses the same owner, object and method as the subscription, so exactly that answer is
	// withdrawn.
	GetLootCategoryQuery::get().unsubscribe(getOwner(), this, &LootCategoryProperty::answerLootCategory);
}

uint32 LootCategoryProperty::getPropertyId() const
{
	return cs_lootCategoryPropertyId;
}

char const * LootCategoryProperty::getPropertyName() const
{
	return cs_lootCategoryPropertyName;
}

bool LootCategoryProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_lootCategoryPropertyId;
}

bool LootCategoryProperty::needsAlter() const
{
	return false;
}

// Points into the template, so the answer follows the template's current category, including after
// a reload.
CrcString const * LootCategoryProperty::answerLootCategory()
{
	return &m_template.getLootCategory();
}
