/*
 * Keeps the list of character ids an object is meant for and answers IntendedForPlayerQuery from
 * it. The constructor subscribes the answer on the owner and the destructor unsubscribes it, so
 * the query reaches the property only while it lives. The list changes only through baselines:
 * unpackBaselines replaces it whole, and packBaselines writes it back in the same layout, a 16-bit
 * count followed by the ids.
 */
#include "shared/player/IntendedForPlayerProperty.h"

#include "shared/player/PlayerEvents.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWireValues.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace IntendedForPlayerPropertyNamespace
{
	char const * const cs_intendedPropertyName = "IntendedForPlayerProperty";
	// Computed once during static initialisation; the class id, the property id and isPropertyId
	// all compare against this one value, so changing the name string changes every id the
	// property reports.
	uint32 const cs_intendedPropertyId = Crc::calculate(cs_intendedPropertyName);
}

QueryType<bool, std::shared_ptr<Object> const &> const & IntendedForPlayerQuery::get()
{
	// A function-local static, built on the first call, so the query type exists whenever a
	// property first subscribes, whatever order files are initialised in.
	static QueryType<bool, std::shared_ptr<Object> const &> const s_type("IntendedForPlayerQuery");
	return s_type;
}

bool IntendedForPlayerQuery::ask(EventContextOwner & object, bool const defaultAnswer, std::shared_ptr<Object> const & player)
{
	return get().ask(object, defaultAnswer, player);
}

// ======================================================================

uint32 IntendedForPlayerProperty::getPropertyClassId()
{
	return IntendedForPlayerPropertyNamespace::cs_intendedPropertyId;
}

IntendedForPlayerProperty::IntendedForPlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_characterIds()
{
	// Subscribes this property's answer on the owner; the destructor must unsubscribe with the
	// same owner and the same method for the pair to match.
	IntendedForPlayerQuery::get().subscribe(owner, this, &IntendedForPlayerProperty::answerIntendedForPlayer);
	subscribeToBaselines();
}

IntendedForPlayerProperty::~IntendedForPlayerProperty()
{
	IntendedForPlayerQuery::get().unsubscribe(getOwner(), this, &IntendedForPlayerProperty::answerIntendedForPlayer);
	unsubscribeFromBaselines();
}

uint32 IntendedForPlayerProperty::getPropertyId() const
{
	return IntendedForPlayerPropertyNamespace::cs_intendedPropertyId;
}

char const * IntendedForPlayerProperty::getPropertyName() const
{
	return IntendedForPlayerPropertyNamespace::cs_intendedPropertyName;
}

bool IntendedForPlayerProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == IntendedForPlayerPropertyNamespace::cs_intendedPropertyId;
}

bool IntendedForPlayerProperty::needsAlter() const
{
	// The list changes only when a baseline arrives, so there is nothing to alter over time.
	return false;
}

void IntendedForPlayerProperty::packBaselines(MessageWriter & writer)
{
	// The count says 16 bits at most: a longer list keeps its first ids.
	uint16 const count = static_cast<uint16>(std::min<size_t>(m_characterIds.size(), 65535));
	// With 70000 ids, the count written is 65535, and the last 4465 ids are not sent.
	writer << count;
	for (uint16 i = 0; i < count; ++i)
		writer << m_characterIds[i];
}

void IntendedForPlayerProperty::unpackBaselines(MessageReader & reader)
{
	// Passing the size of one id lets the reader weigh the count against the bytes left: a count
	// of 3 needs 3 × UniqueId::cms_size bytes after it.
	uint16 const count = reader.readCount16(UniqueId::cms_size);
	// A block shorter than its fields keeps the list (the reader has warned); a count that
	// fits is followed by all its ids.
	if (reader.hasFailed())
		return;
	// Resizing and then overwriting every slot makes the new list replace the old one entirely; a
	// count of 0 empties it.
	m_characterIds.resize(count);
	for (UniqueId & id : m_characterIds)
		reader >> id;
}

IntendedForPlayerProperty::CharacterIds const & IntendedForPlayerProperty::getCharacterIds() const
{
	return m_characterIds;
}

bool IntendedForPlayerProperty::answerIntendedForPlayer(std::shared_ptr<Object> const & player)
{
	// An empty pointer, or a player whose character-id query goes unanswered, yields cms_invalid,
	// which the check below turns into false, so an unknown player never matches an entry.
	UniqueId const id = player ? GetCharacterIdQuery::query(*player, UniqueId::cms_invalid) : UniqueId::cms_invalid;
	if (!id.isValid())
		return false;
	// A linear search; duplicate ids in the list change nothing.
	return std::find(m_characterIds.begin(), m_characterIds.end(), id) != m_characterIds.end();
}
