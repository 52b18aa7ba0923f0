/*
 * Advances the client world once a frame in alterWorld and keeps the statistics history, the
 * notice queue, the camera flags and the fog in step with it. alterWorld alters world lists 0 to
 * 2, the snapshot, the camera and the objects attached to the player, and then list 3. After that
 * it samples statistics on its timer, places the target marker and counts down only the front
 * notice. Notices queued by addSystemMessage are therefore shown one at a time, in order.
 */
#include "shared/game/DynamicData.h"

#include "shared/game/DynamicDataNamespace.h"
#include "shared/game/DynamicData_Snapshot.h"
#include "shared/window/GameWindow.h"

#include "shared/core/ClientEngineMainLoop.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/graphics/Camera.h"
#include "shared/network/ZoneConnection.h"

#include "shared/dungeon/DungeonTemplate.h"

#include "shared/core/ConfigFile.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Os.h"
#include "shared/graphics/Fog.h"
#include "shared/object/Object.h"
#include "shared/world/World.h"

namespace DynamicDataWorldNamespace
{
	template <typename Sample>
	void appendSample(std::vector<Sample> & history, Sample const & sample)
	{
		// Only the newest cms_historyLength samples are kept: with a length of 3, appending a
		// fourth erases the oldest.
		history.push_back(sample);
		if (history.size() > DynamicData::cms_historyLength)
			history.erase(history.begin(), history.end() - static_cast<std::ptrdiff_t>(DynamicData::cms_historyLength));
	}
}

using namespace DynamicDataWorldNamespace;

// ======================================================================

void DynamicData::alterWorld(float const elapsedSeconds)
{
	uint32 const frameNumber = Os::getFrameNumber();
	// A second call in the same frame gives a warning but still runs.
	WARNING(m_lastAlterFrame == frameNumber, ("DynamicData::alterWorld: double alter (%s:%d)", __FILE__, __LINE__));
	m_lastAlterFrame = frameNumber;

	// The countdown stops at zero.
	m_countdown = m_countdown - elapsedSeconds > 0.0f ? m_countdown - elapsedSeconds : 0.0f;
	m_motionTimer.updateNoReset(elapsedSeconds);

	// Lists 0 to 2 are altered before the player and the camera, and list 3 after them.
	for (int list = 0; list < 3; ++list)
		m_world->alter(list, elapsedSeconds);

	if (m_snapshot)
		m_snapshot->alter(elapsedSeconds);

	if (m_player)
	{
		updateCameraTransform();
		getCamera()->alter(elapsedSeconds);
		updateCameraFlags(elapsedSeconds);

		m_cutsceneElapsed += elapsedSeconds;
		// The cutscene is dropped once its elapsed time passes its duration.
		if (m_cutscene && m_cutsceneElapsed > m_cutscene->getDuration())
			m_cutscene.reset();

		// Minimap segments around the player are revealed each frame.
		revealMinimap(m_player->getPosition_w());

		if (m_cameraAttachedObject)
		{
			m_cameraAttachedObject->setPosition_p(getCamera()->getPosition_w());
			m_cameraAttachedObject->alter(elapsedSeconds);
		}
		if (m_playerAttachedObject)
		{
			m_playerAttachedObject->setPosition_p(m_player->getPosition_w());
			m_playerAttachedObject->alter(elapsedSeconds);
		}
	}

	m_world->alter(3, elapsedSeconds);
	if (m_shadowBlobObject)
		m_shadowBlobObject->alter(elapsedSeconds);

	if (m_statisticsTimer.updateAndReset(elapsedSeconds))
	{
		float const frameRate = ClientEngineMainLoop::getFrameRate();
		// A negative frame rate is stored as 0.
		appendSample(m_frameRateHistory, static_cast<uint64>(frameRate > 0.0f ? frameRate : 0.0f));
		NetworkConnection::TrafficCounters const traffic = m_zoneConnection->getTrafficCounters(true);
		appendSample(m_bytesSentHistory, traffic.bytesSent);
		appendSample(m_bytesReceivedHistory, traffic.bytesReceived);
		// Each sample holds three values: the statistics period, the update time and the render
		// time.
		appendSample(m_frameTimeHistory, std::array<float, 3>{m_statisticsTimer.getExpireTime(), ClientEngineMainLoop::getUpdateTime(true), ClientEngineMainLoop::getRenderTime(true)});
		// The roster is rebuilt only in PvP dungeons, once per statistics period.
		if (m_dungeon && m_dungeon->isPvp())
			updateTeamRoster();
	}

	// The marker stands on the player's ability target while there is one.
	std::shared_ptr<Object> target;
	if (m_player)
	{
		uint32 const targetId = GetAbilityTargetQuery::ask(*m_player, 0);
		if (targetId != 0)
			target = getObjectById(targetId);
	}
	if (m_targetMarker)
	{
		if (target)
		{
			m_targetMarker->setTransform_o2p(target->getTransform_o2w());
			if (!m_targetMarker->isInWorld())
				m_targetMarker->addToWorld();
		}
		else if (m_targetMarker->isInWorld())
			m_targetMarker->removeFromWorld();
	}

	bool const useFog = isFogEnabled();
	// Fog is set only when the wanted state differs from the graphics' current state. Without a
	// dungeon template an empty fog is set.
	if (useFog != m_graphics->getFog().isEnabled())
		m_graphics->setFog(useFog && m_dungeonTemplate ? m_dungeonTemplate->getFog() : Fog());

	if (!m_systemMessages.empty())
	{
		SystemMessage & message = m_systemMessages.front();
		// The notice sound plays once, on the frame the front notice is first shown.
		if (!message.shown)
		{
			message.shown = true;
			Audio::playOneShot(Audio::getSoundMode(), m_systemMessageSound, false);
		}
		message.remainingSeconds -= elapsedSeconds;
		// A notice is popped once its time falls below zero, and the next one starts counting on
		// the following frame.
		if (message.remainingSeconds < 0.0f)
			m_systemMessages.pop_front();
	}

	m_questManager.alter(elapsedSeconds);
	m_dungeonAccessDataCache.sendPendingRequests();
}

std::vector<uint64> const & DynamicData::getFrameRateHistory() const { return m_frameRateHistory; }
std::vector<uint64> const & DynamicData::getBytesSentHistory() const { return m_bytesSentHistory; }
std::vector<uint64> const & DynamicData::getBytesReceivedHistory() const { return m_bytesReceivedHistory; }
std::vector<std::array<float, 3>> const & DynamicData::getFrameTimeHistory() const { return m_frameTimeHistory; }
std::deque<DynamicData::SystemMessage> const & DynamicData::getSystemMessages() const { return m_systemMessages; }

void DynamicData::addSystemMessage(std::string const & text, float const seconds)
{
	SystemMessage message;
	message.remainingSeconds = seconds;
	message.addedTime = Timestamp::now();
	message.text = text;
	m_systemMessages.push_back(message);
}

// ======================================================================

void DynamicData::updateCameraFlags(float const elapsedSeconds)
{
	CameraFlags const previous = m_cameraFlags;
	// The flags are rebuilt from scratch each frame, so a flag holds only while a modifier or the
	// cutscene sets it.
	m_cameraFlags.clear();
	// The null graphics' camera is a plain object, which no camera modifier moves.
	if (Camera * const camera = dynamic_cast<Camera *>(getCamera().get()))
		m_clientDataInterface->alterCameraModifiers(*camera, m_cameraFlags, m_sessionContext, elapsedSeconds);
	if (m_cutscene)
		m_cameraFlags.merge(m_cutscene->getCameraFlags());
	// The event carries both the new flags and the previous ones.
	if (m_cameraFlags != previous)
		CameraFlagsChangedEvent::fire(*m_sessionContext, m_cameraFlags, previous);
}

CameraFlags const & DynamicData::getCameraFlags() const { return m_cameraFlags; }

bool DynamicData::isFogEnabled()
{
	// Read once, on the first call, so later changes to the configuration are not seen.
	static bool const s_highQuality = ConfigFile::getKeyBool("ClientProject/GameWindow", "useFogInHighQuality", true);
	static bool const s_lowQuality = ConfigFile::getKeyBool("ClientProject/GameWindow", "useFogInLowQuality", false);
	return GameWindow::getHighQualityPreference() ? s_highQuality : s_lowQuality;
}
