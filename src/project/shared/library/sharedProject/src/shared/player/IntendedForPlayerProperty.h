#ifndef INCLUDED_IntendedForPlayerProperty_H
#define INCLUDED_IntendedForPlayerProperty_H

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/property/Property.h"
#include "shared/random/UniqueId.h"

#include <memory>
#include <vector>

class Object;

// Whether an object is meant for the player object given (empty for nobody); false, the
// asker's default, on objects that are meant for everyone.
struct IntendedForPlayerQuery
{
	static QueryType<bool, std::shared_ptr<Object> const &> const & get();
	static bool ask(EventContextOwner & object, bool defaultAnswer, std::shared_ptr<Object> const & player);
};

// Marks an object as meant for some characters only. The character ids arrive in its
// baselines: a 16-bit count, then that many ids of 16 bytes; each block replaces the list.
class IntendedForPlayerProperty : public Property
{
public:
	typedef std::vector<UniqueId> CharacterIds;

	// The CRC-32C of "IntendedForPlayerProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();

	IntendedForPlayerProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~IntendedForPlayerProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void packBaselines(MessageWriter & writer) override;
	// A block shorter than its fields (a count whose ids are not all there among them) keeps
	// the list and fails the reader.
	void unpackBaselines(MessageReader & reader) override;

	CharacterIds const & getCharacterIds() const;

private:
	// False for an empty pointer and for a player whose character id is all zero.
	bool answerIntendedForPlayer(std::shared_ptr<Object> const & player);

	CharacterIds m_characterIds;
};

#endif
