#include "shared/game/DynamicData.h"

#include "shared/game/DynamicDataNamespace.h"

#include "shared/core/ClientGameConfig.h"
#include "shared/network/ZoneConnection.h"

#include "shared/core/StringUtilities.h"
#include "shared/math/Sphere.h"
#include "shared/message/ZoneMessages.h"
#include "shared/object/Object.h"

#include <algorithm>
#include <cstdio>

namespace DynamicDataZoneNamespace
{
	// The longest leading-team text.
	size_t const cs_leadingTeamTextLength = 127;

	// "{#rrggbb}" of a colour's red, green and blue.
	std::string colorMarkup(PackedArgb const & color)
	{
		char buffer[16];
		snprintf(buffer, sizeof(buffer), "{#%02x%02x%02x}", color.getR(), color.getG(), color.getB());
		return buffer;
	}

	// The template from the configuration with each "%TEAM%" replaced by the team's colour,
	// its name and the return to the text's colour. The template is only text: a "%" in it
	// shows as it stands, and braces in the team's name cannot open markup.
	std::string makeLeadingTeamText(CrcString const & teamName)
	{
		TeamTable::Entry const * const team = TeamTable::find(teamName);
		std::string name = teamName.getStdString();
		StringUtilities::removeCharacters(name, "{}");
		std::string text = ClientGameConfig::getTeamFormat();
		StringUtilities::replaceAll(text, "%TEAM%", colorMarkup(team ? team->color : PackedArgb()) + name + "{#}");
		if (text.size() > cs_leadingTeamTextLength)
			text.resize(cs_leadingTeamTextLength);
		return text;
	}
}

using namespace DynamicDataZoneNamespace;

float const DynamicData::cms_minimapRevealRadius = 18.0f;

// ======================================================================

void DynamicData::onZoneStatus(uint32 const value, std::map<CrcString, int32> const & teamScores, std::vector<PlayerStatus> const & entries)
{
	m_zoneStatusValue = value;
	m_teamScores = teamScores;
	m_zoneStatusEntries = entries;

	// On a tie the team first in key order keeps the lead.
	int32 best = -1;
	for (auto const & [team, score] : m_teamScores)
	{
		if (score > best)
		{
			m_leadingTeamText = makeLeadingTeamText(team);
			best = score;
		}
	}
}

void DynamicData::onZoneCompleted()
{
	m_zoneCompleted = true;
}

void DynamicData::onAddZoneFlag(uint32 const flag)
{
	if (hasZoneFlag(flag))
		return;
	m_zoneFlags.insert(std::upper_bound(m_zoneFlags.begin(), m_zoneFlags.end(), flag), flag);
	// A copy: an object that hears the flag may change the map.
	ObjectsById const objects = m_objectsById;
	for (auto const & [id, object] : objects)
		AddZoneFlagEvent::fire(*object, flag);
}

void DynamicData::onRemoveZoneFlag(uint32 const flag)
{
	if (!hasZoneFlag(flag))
		return;
	std::erase(m_zoneFlags, flag);
	ObjectsById const objects = m_objectsById;
	for (auto const & [id, object] : objects)
		RemoveZoneFlagEvent::fire(*object, flag);
}

void DynamicData::removeZoneFlag(uint32 const flag)
{
	if (hasZoneFlag(flag))
		m_zoneConnection->send(RemoveZoneFlagMessage(flag));
}

bool DynamicData::isHost() const { return m_isHost; }
bool DynamicData::isZoneCompleted() const { return m_zoneCompleted; }
std::vector<uint32> const & DynamicData::getZoneFlags() const { return m_zoneFlags; }
uint32 DynamicData::getZoneStatusValue() const { return m_zoneStatusValue; }
std::map<CrcString, int32> const & DynamicData::getTeamScores() const { return m_teamScores; }
std::vector<PlayerStatus> const & DynamicData::getZoneStatusEntries() const { return m_zoneStatusEntries; }
std::string const & DynamicData::getLeadingTeamText() const { return m_leadingTeamText; }

// ======================================================================

DynamicData::MinimapSegments const & DynamicData::getHiddenMinimapSegments() const { return m_hiddenMinimapSegments; }
DynamicData::MinimapSegments const & DynamicData::getRevealedMinimapSegments() const { return m_revealedMinimapSegments; }
PackedArgb DynamicData::getMinimapColor() const { return m_minimapColor; }

void DynamicData::setMinimapRgb(PackedArgb const color)
{
	m_minimapColor = PackedArgb(m_minimapColor.getA(), color.getR(), color.getG(), color.getB());
}

void DynamicData::buildMinimap(CollisionData const & collision, bool const revealed)
{
	m_hiddenMinimapSegments.clear();
	m_revealedMinimapSegments.clear();
	DynamicDataNamespace::MinimapBuilder builder(revealed ? m_revealedMinimapSegments : m_hiddenMinimapSegments, m_minimapColor);
	Collision::visitBoundaries(collision, builder);
}

void DynamicData::revealMinimap(Vector const & position_w)
{
	Sphere const sphere(position_w, cms_minimapRevealRadius);
	size_t index = 0;
	while (index < m_hiddenMinimapSegments.size())
	{
		MinimapSegment const & segment = m_hiddenMinimapSegments[index];
		if (sphere.intersectsLineSegment(segment.start, segment.end))
		{
			m_revealedMinimapSegments.push_back(segment);
			m_hiddenMinimapSegments[index] = m_hiddenMinimapSegments.back();
			m_hiddenMinimapSegments.pop_back();
		}
		else
			++index;
	}
}

void DynamicData::setMinimapOpacity(float const opacity)
{
	uint8 const alpha = static_cast<uint8>(static_cast<int32>(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
	if (alpha == m_minimapColor.getA())
		return;
	m_minimapColor.setA(alpha);
	for (MinimapSegments * const segments : {&m_hiddenMinimapSegments, &m_revealedMinimapSegments})
		for (MinimapSegment & segment : *segments)
			segment.color = m_minimapColor;
}
