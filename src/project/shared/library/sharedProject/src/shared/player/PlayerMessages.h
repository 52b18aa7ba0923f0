#ifndef INCLUDED_PlayerMessages_H
#define INCLUDED_PlayerMessages_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"
#include "shared/time/TimeSpan.h"
#include "shared/time/Timestamp.h"

#include <map>
#include <vector>

class MessageReader;

// What the zone server tells the client of a player character: score, health and mana,
// experience, cash, potions and slots, achievements, titles, character flags and action
// points. Most name the character's object by its network id.

// ======================================================================

// A message of an object's network id alone.
class ObjectIdMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }

protected:
	explicit ObjectIdMessage(uint32 objectId);
	explicit ObjectIdMessage(MessageReader & reader);

private:
	uint32 m_objectId;
};

#define OBJECT_ID_MESSAGE(Class, wireName) \
	class Class : public ObjectIdMessage \
	{ \
		MESSAGE_TYPE(wireName) \
	public: \
		explicit Class(uint32 objectId) : ObjectIdMessage(objectId) {} \
		explicit Class(MessageReader & reader) : ObjectIdMessage(reader) {} \
	};

OBJECT_ID_MESSAGE(AddKillMessage, "AddKill")
OBJECT_ID_MESSAGE(AddDeathMessage, "AddDeath")
// Capture-the-flag and deathmatch scores.
OBJECT_ID_MESSAGE(CtfAddDeathMessage, "CtfAddDeath")
OBJECT_ID_MESSAGE(CtfAddGoalMessage, "CtfAddGoal")
OBJECT_ID_MESSAGE(CtfAddKillMessage, "CtfAddKill")
OBJECT_ID_MESSAGE(DmAddDeathMessage, "DmAddDeath")
OBJECT_ID_MESSAGE(DmAddKillMessage, "DmAddKill")

#undef OBJECT_ID_MESSAGE

// ======================================================================

// A message of an object's network id and one value.
template <typename Value>
class ObjectValueMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }

protected:
	ObjectValueMessage(uint32 objectId, Value value);
	explicit ObjectValueMessage(MessageReader & reader);

	Value m_value;

private:
	uint32 m_objectId;
};

#define OBJECT_VALUE_MESSAGE(Class, wireName, Value, accessor) \
	class Class : public ObjectValueMessage<Value> \
	{ \
		MESSAGE_TYPE(wireName) \
	public: \
		Class(uint32 objectId, Value value) : ObjectValueMessage(objectId, value) {} \
		explicit Class(MessageReader & reader) : ObjectValueMessage(reader) {} \
		Value accessor() const { return m_value; } \
	};

OBJECT_VALUE_MESSAGE(AddAchievementPointsMessage, "AddAchievementPoints", int32, getPoints)
OBJECT_VALUE_MESSAGE(AdjustAuctionSlotsInUseMessage, "AdjustAuctionSlotsInUse", int32, getChange)
OBJECT_VALUE_MESSAGE(AdjustAuctionSlotsTotalMessage, "AdjustAuctionSlotsTotal", int32, getChange)
OBJECT_VALUE_MESSAGE(AdjustHealthPotionsMessage, "AdjustHealthPotions", int32, getChange)
OBJECT_VALUE_MESSAGE(AdjustInventorySlotsMessage, "AdjustInventorySlots", int32, getChange)
OBJECT_VALUE_MESSAGE(AdjustManaPotionsMessage, "AdjustManaPotions", int32, getChange)
// The id of a flag of the character-flag table.
OBJECT_VALUE_MESSAGE(CharacterFlagGrantMessage, "CharacterFlagGrant", uint32, getCharacterFlag)
OBJECT_VALUE_MESSAGE(CharacterFlagRevokeMessage, "CharacterFlagRevoke", uint32, getCharacterFlag)
OBJECT_VALUE_MESSAGE(GrantExperienceMessage, "GrantExperience", float, getExperience)
OBJECT_VALUE_MESSAGE(SetCurrentHealthMessage, "SetCurrentHealth", float, getHealth)

#undef OBJECT_VALUE_MESSAGE

// ======================================================================

// A message of an object's network id and a list of ids (CRC-32C of table names).
class ObjectIdListMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }

protected:
	ObjectIdListMessage(uint32 objectId, std::vector<uint32> const & ids);
	explicit ObjectIdListMessage(MessageReader & reader);

	std::vector<uint32> m_ids;

private:
	uint32 m_objectId;
};

// Achievements granted, by the CRC-32C of their names in the achievement table.
class AddAchievementsMessage : public ObjectIdListMessage
{
	MESSAGE_TYPE("AddAchievements")

public:
	AddAchievementsMessage(uint32 objectId, std::vector<uint32> const & achievements) : ObjectIdListMessage(objectId, achievements) {}
	explicit AddAchievementsMessage(MessageReader & reader) : ObjectIdListMessage(reader) {}

	std::vector<uint32> const & getAchievements() const { return m_ids; }
};

class AddTitlesMessage : public ObjectIdListMessage
{
	MESSAGE_TYPE("AddTitles")

public:
	AddTitlesMessage(uint32 objectId, std::vector<uint32> const & titles) : ObjectIdListMessage(objectId, titles) {}
	explicit AddTitlesMessage(MessageReader & reader) : ObjectIdListMessage(reader) {}

	std::vector<uint32> const & getTitles() const { return m_ids; }
};

// ======================================================================

// A change of the character's cash, with whether to show it over the character.
class AdjustCashMessage : public MessageBase
{
	MESSAGE_TYPE("AdjustCash")

public:
	AdjustCashMessage(uint32 objectId, int32 amount, bool notify);
	explicit AdjustCashMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	int32 getAmount() const { return m_amount; }
	bool getNotify() const { return m_notify; }

private:
	uint32 m_objectId;
	int32 m_amount;
	bool m_notify;
};

// ======================================================================

// The object's mana, with whether to show the change even when the mana did not rise.
class SetCurrentManaMessage : public MessageBase
{
	MESSAGE_TYPE("SetCurrentMana")

public:
	SetCurrentManaMessage(uint32 objectId, float mana, bool notify);
	explicit SetCurrentManaMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	float getMana() const { return m_mana; }
	bool getNotify() const { return m_notify; }

private:
	uint32 m_objectId;
	float m_mana;
	bool m_notify;
};

// ======================================================================

// The local player's kill continuity; its wire name keeps "Message".
class SetKillContinuityMessage : public MessageBase
{
	MESSAGE_TYPE("SetKillContinuityMessage")

public:
	explicit SetKillContinuityMessage(float continuity);
	explicit SetKillContinuityMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	float getContinuity() const { return m_continuity; }

private:
	float m_continuity;
};

// ======================================================================

// The local player's action points and when the next one comes. The wire carries the seconds
// until then; the message keeps the time, now plus those seconds, held within the calendar's
// range so that no span wraps it, and packs the seconds from the time of packing.
class UpdateActionPointsMessage : public MessageBase
{
	MESSAGE_TYPE("UpdateActionPoints")

public:
	UpdateActionPointsMessage(int32 actionPoints, Timestamp const & nextActionPointTime);
	explicit UpdateActionPointsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getActionPoints() const { return m_actionPoints; }
	Timestamp const & getNextActionPointTime() const { return m_nextActionPointTime; }

	// time + span, held at 0 and at the largest time.
	static Timestamp addSaturated(Timestamp const & time, TimeSpan const & span);

private:
	int32 m_actionPoints;
	Timestamp m_nextActionPointTime;
};

// ======================================================================

// An object's team, both ways: the client sends the player's choice, the server the team an
// object joins.
class SetTeamMessage : public MessageBase
{
	MESSAGE_TYPE("SetTeam")

public:
	SetTeamMessage(uint32 objectId, CrcString const & teamName);
	explicit SetTeamMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	CrcString const & getTeamName() const { return m_teamName; }

private:
	uint32 m_objectId;
	CrcString m_teamName;
};

// A character option of an object, both ways: the client's player property tells the server
// of a change, the server tells the client. The option is the CRC-32C of its name in the
// character-option table.
class SetCharacterOptionMessage : public MessageBase
{
	MESSAGE_TYPE("SetCharacterOption")

public:
	SetCharacterOptionMessage(uint32 objectId, uint32 optionId, uint32 value);
	explicit SetCharacterOptionMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	uint32 getOptionId() const { return m_optionId; }
	uint32 getValue() const { return m_value; }

private:
	uint32 m_objectId;
	uint32 m_optionId;
	uint32 m_value;
};

// The avatar-page customisation of an object, both ways: a map from key to value, packed in
// ascending (unsigned) key order; a key read twice keeps its later value.
class SetAvatarPageCustomizationMessage : public MessageBase
{
	MESSAGE_TYPE("SetAvatarPageCustomization")

public:
	typedef std::map<uint32, uint32> Customization;

	SetAvatarPageCustomizationMessage(uint32 objectId, Customization const & customization);
	explicit SetAvatarPageCustomizationMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getObjectId() const { return m_objectId; }
	Customization const & getCustomization() const { return m_customization; }

private:
	uint32 m_objectId;
	Customization m_customization;
};

// ======================================================================

// The player's requests that name no object: an emote by its group's index and its own index
// in the group (positions in the emote table), the title to show (0 for none, the guild-name
// id for the guild's name, else a title id), and the use of a potion.

class EmoteMessage : public MessageBase
{
	MESSAGE_TYPE("Emote")

public:
	EmoteMessage(uint32 groupIndex, uint32 emoteIndex);
	explicit EmoteMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getGroupIndex() const { return m_groupIndex; }
	uint32 getEmoteIndex() const { return m_emoteIndex; }

private:
	uint32 m_groupIndex;
	uint32 m_emoteIndex;
};

class SetTitleDisplayCharacterOptionMessage : public MessageBase
{
	MESSAGE_TYPE("SetTitleDisplayCharacterOption")

public:
	explicit SetTitleDisplayCharacterOptionMessage(uint32 value);
	explicit SetTitleDisplayCharacterOptionMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getValue() const { return m_value; }

private:
	uint32 m_value;
};

// Two reserved words, always 0.
class UsePotionMessage : public MessageBase
{
public:
	void pack(MessageWriter & writer) const override;

protected:
	UsePotionMessage();
	explicit UsePotionMessage(MessageReader & reader);
};

class UseHealthPotionMessage : public UsePotionMessage
{
	MESSAGE_TYPE("UseHealthPotion")

public:
	UseHealthPotionMessage() {}
	explicit UseHealthPotionMessage(MessageReader & reader) : UsePotionMessage(reader) {}
};

class UseManaPotionMessage : public UsePotionMessage
{
	MESSAGE_TYPE("UseManaPotion")

public:
	UseManaPotionMessage() {}
	explicit UseManaPotionMessage(MessageReader & reader) : UsePotionMessage(reader) {}
};

#endif
