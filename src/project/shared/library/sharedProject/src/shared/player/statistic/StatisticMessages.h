#ifndef INCLUDED_StatisticMessages_H
#define INCLUDED_StatisticMessages_H

#include "shared/core/Types.h"
#include "shared/message/MessageBase.h"

#include <string>

class MessageReader;

// Attribute points and attribute builds, sent by the status screen and by the zone server
// alike. The three attributes always come as strength, dexterity, intelligence (0, 1, 2).

// ======================================================================

// The spent points of a character's three attributes, and whether the skills are respecified too.
class RespecAttributePointsMessage : public MessageBase
{
	MESSAGE_TYPE("RespecAttributePoints")

public:
	RespecAttributePointsMessage(uint32 networkId, bool respecSkills, int32 strength, int32 dexterity, int32 intelligence);
	explicit RespecAttributePointsMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	bool getRespecSkills() const { return m_respecSkills; }
	int32 getStrength() const { return m_strength; }
	int32 getDexterity() const { return m_dexterity; }
	int32 getIntelligence() const { return m_intelligence; }

private:
	uint32 m_networkId;
	bool m_respecSkills;
	int32 m_strength;
	int32 m_dexterity;
	int32 m_intelligence;
};

// ======================================================================

// The attribute values of a build, by the build's index.
class SaveAttributeBuildMessage : public MessageBase
{
	MESSAGE_TYPE("SaveAttributeBuild")

public:
	SaveAttributeBuildMessage(int32 buildIndex, int32 strength, int32 dexterity, int32 intelligence);
	explicit SaveAttributeBuildMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getBuildIndex() const { return m_buildIndex; }
	int32 getStrength() const { return m_strength; }
	int32 getDexterity() const { return m_dexterity; }
	int32 getIntelligence() const { return m_intelligence; }

private:
	int32 m_buildIndex;
	int32 m_strength;
	int32 m_dexterity;
	int32 m_intelligence;
};

// ======================================================================

class SetAttributeBuildNameMessage : public MessageBase
{
	MESSAGE_TYPE("SetAttributeBuildName")

public:
	SetAttributeBuildNameMessage(int32 buildIndex, std::string const & name);
	explicit SetAttributeBuildNameMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	int32 getBuildIndex() const { return m_buildIndex; }
	std::string const & getName() const { return m_name; }

private:
	int32 m_buildIndex;
	std::string m_name;
};

// ======================================================================

// One point spent on an attribute of a character.
class SpendAttributePointMessage : public MessageBase
{
	MESSAGE_TYPE("SpendAttributePoint")

public:
	SpendAttributePointMessage(uint32 networkId, int32 attribute);
	explicit SpendAttributePointMessage(MessageReader & reader);

	void pack(MessageWriter & writer) const override;

	uint32 getNetworkId() const { return m_networkId; }
	int32 getAttribute() const { return m_attribute; }

private:
	uint32 m_networkId;
	int32 m_attribute;
};

#endif
