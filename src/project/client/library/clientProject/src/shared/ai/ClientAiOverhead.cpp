/*
 * Overhead display shared by AI properties. ClientAiOverhead keeps a display timer that damage
 * restarts and that stays restarted while the creature is invulnerable. Its draw chooses between
 * the overhead and target page, and stores the con value, the creature's level minus the player's.
 * ClientAiDebugFlags registers and unregisters the render and report flags. ClientAiOverheadLabels
 * answers the pages' label queries from the property and overhead and passes any other label to
 * UiParameterInterface. The con image reflects the value from the most recent draw.
 */
#include "shared/ai/ClientAiOverhead.h"

#include "shared/ai/ConTable.h"
#include "shared/interaction/OverheadPageMarker.h"

#include "shared/ai/AiProperty.h"
#include "shared/core/DebugFlags.h"
#include "shared/object/Object.h"
#include "shared/player/PlayerEvents.h"

#include <algorithm>
#include <limits>

namespace ClientAiOverheadNamespace
{
	// Labels are matched as CRC strings. A page asking for any label not listed here falls through
	// to the base's answer.
	CrcString const cs_overheadAiDebugRenderLabel("overheadAi|debugRender");
	CrcString const cs_overheadAiHasDisplayNameLabel("overheadAi|hasDisplayName");
	CrcString const cs_overheadAiHealthRatioLabel("overheadAi|healthRatio");
	CrcString const cs_overheadAiConLabel("overheadAi|con");
	CrcString const cs_overheadAiLevelLabel("overheadAi|level");
	CrcString const cs_overheadAiNameLabel("overheadAi|name");
}

using namespace ClientAiOverheadNamespace;

float const ClientAiOverhead::cms_displaySeconds = 2.0f;

int32 ClientAiOverhead::computeConValue(int64 const creatureLevel, int64 const playerLevel)
{
	int64 const difference = creatureLevel - playerLevel;
	// The difference is taken in 64 bits so it cannot overflow, then clamped to int32. For
	// example, 5 - 8 gives -3, and INT32_MIN - 1 stays INT32_MIN.
	return static_cast<int32>(std::clamp<int64>(difference, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()));
}

ClientAiOverhead::ClientAiOverhead(AiProperty const & property) :
	m_property(property),
	m_displayTimer(cms_displaySeconds),
	m_conValue(0)
{
	// Created expired: nothing shows before the first damage.
	m_displayTimer.setElapsedTime(cms_displaySeconds);
}

void ClientAiOverhead::restartDisplayTimer()
{
	// Restarting keeps the overhead shown for cms_displaySeconds, two seconds.
	m_displayTimer.reset();
}

void ClientAiOverhead::alter(float const elapsedSeconds)
{
	// Advances without resetting, so once expired the timer stays expired until damage restarts
	// it.
	m_displayTimer.updateNoReset(elapsedSeconds);
	if (m_property.isInvulnerable())
		m_displayTimer.reset();
}

void ClientAiOverhead::draw(Look const & look, UiRenderer & renderer, Camera const & camera, uint32 const targetId, int32 const playerLevel, UiParameterInterface & labels)
{
	// The level is the server's 32-bit value.
	m_conValue = computeConValue(static_cast<int32>(m_property.getLevel()), playerLevel);
	Object const & owner = m_property.getOwner();
	bool const targeted = targetId == owner.getNetworkId();
	UiPage * const page = targeted ? look.targetPage : look.overheadPage;
	if (!page)
		return;
	// An untargeted creature with no display name shows only while the display timer runs.
	// Targeted or named creatures show whenever their page exists.
	if (!targeted && look.displayName.empty() && m_displayTimer.isExpired())
		return;
	OverheadPageMarker::draw(owner, look.overheadHeight, *page, renderer, camera, labels);
}

int32 ClientAiOverhead::getConValue() const
{
	return m_conValue;
}

bool ClientAiOverhead::isDisplayTimerExpired() const
{
	return m_displayTimer.isExpired();
}

// ======================================================================

void ClientAiDebugFlags::registerAll(char const * const section)
{
	// Both flags register under the same section. The storage of render and report has to outlive
	// the registration.
	DebugFlags::registerFlag(render, section, "debugRender");
	DebugFlags::registerFlag(report, section, "debugReport");
}

void ClientAiDebugFlags::unregisterAll()
{
	// Only flags still registered are removed, so a second call, or one made before registerAll,
	// unregisters nothing.
	for (bool * const flag : {&render, &report})
		if (DebugFlags::isRegistered(*flag))
			DebugFlags::unregisterFlag(*flag);
}

// ======================================================================

ClientAiOverheadLabels::ClientAiOverheadLabels(AiProperty const & property, ClientAiOverhead const & overhead, std::string const & displayName, bool const & debugRender) :
	UiParameterInterface(),
	m_property(property),
	m_overhead(overhead),
	m_displayName(displayName),
	m_debugRender(debugRender)
{
}

ClientAiOverheadLabels::~ClientAiOverheadLabels() = default;

bool ClientAiOverheadLabels::getBoolean(CrcString const & label)
{
	if (label == cs_overheadAiDebugRenderLabel)
		return m_debugRender;
	if (label == cs_overheadAiHasDisplayNameLabel)
		return !m_displayName.empty();
	return UiParameterInterface::getBoolean(label);
}

float ClientAiOverheadLabels::getFloat(CrcString const & label)
{
	if (label == cs_overheadAiHealthRatioLabel)
		return GetHealthRatioQuery::ask(m_property.getOwner(), 0.0f);
	return UiParameterInterface::getFloat(label);
}

std::shared_ptr<UiImage const> ClientAiOverheadLabels::getImage(CrcString const & label)
{
	if (label == cs_overheadAiConLabel)
		return ConTable::getImage(m_overhead.getConValue());
	return UiParameterInterface::getImage(label);
}

int32 ClientAiOverheadLabels::getInteger(CrcString const & label)
{
	if (label == cs_overheadAiLevelLabel)
		return GetLevelQuery::query(m_property.getOwner(), 0);
	return UiParameterInterface::getInteger(label);
}

std::string const & ClientAiOverheadLabels::getString(CrcString const & label)
{
	if (label == cs_overheadAiNameLabel)
		return m_displayName;
	return UiParameterInterface::getString(label);
}

CrcString const & ClientAiOverheadLabels::getNameLabel()
{
	// Lets callers match the name label without reaching into this file's namespace constant.
	return cs_overheadAiNameLabel;
}

AiProperty const & ClientAiOverheadLabels::getProperty() const
{
	return m_property;
}

bool ClientAiOverheadLabels::isDebugRender() const
{
	return m_debugRender;
}
