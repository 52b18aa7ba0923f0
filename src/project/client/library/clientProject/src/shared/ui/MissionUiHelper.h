#ifndef INCLUDED_MissionUiHelper_H
#define INCLUDED_MissionUiHelper_H

#include "shared/ui/MissionProgressHelper.h"
#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/time/Timer.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class DynamicData;
class GameSettings;
class Object;
class UiScene;

// The mission pages' labels (domain "mission"): the missions of the campaign rank the player
// selected, in the campaign table's order and only those the player has a record of; the
// selected mission with its iteration choices and their loot; the mission of the dungeon the
// player is in; and the commands that select, start, complete and buy off missions. Starting
// is staged when the host shows a scene: the model turns back to the front, the mission's
// effect plays with the music silenced, and the request goes out when the effect has run.
class MissionUiHelper : public UiHelper
{
public:
	// The scene is empty for hosts without one.
	MissionUiHelper(std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session, std::shared_ptr<UiScene> const & scene);
	~MissionUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getInterval(CrcString const & label, TimeSpan & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;
	void alter(float elapsedTime) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	std::shared_ptr<UiScene> const & getScene() const;
	std::vector<std::shared_ptr<MissionProgressHelper>> const & getMissions() const;
	CrcString const & getSelectedMissionTag() const;
	// The shared empty helper when nothing is selected.
	MissionProgressHelper & getSelectedHelper() const;
	bool wasRecentlyCompleted() const;
	// 0 none, 1 turning the scene back, 2 the effect playing.
	int getActivationState() const;
	Timer const & getActivationTimer() const;

	// A label read once: what it asks and its key.
	struct ParsedLabel;

private:
	MissionUiHelper(MissionUiHelper const &) = delete;
	MissionUiHelper & operator=(MissionUiHelper const &) = delete;

	struct ParsedSlot;
	ParsedSlot * parse(CrcString const & label);
	ParsedLabel const & details(ParsedSlot const & slot) const;
	MissionProgressHelper & keyed(ParsedSlot & slot) const;
	MissionProgressHelper & findKeyed(ParsedLabel const & parsed) const;
	MissionProgressHelper * findListed(CrcString const & tag) const;
	MissionProgressHelper & getDungeonMissionHelper() const;
	std::shared_ptr<MissionProgressHelper> findShared(MissionProgressHelper const & helper) const;
	Object * getPlayer() const;

	void subscribePlayer(std::shared_ptr<Object> const & player);
	void unsubscribePlayer();
	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onCampaignSelected(CrcString const & campaign, int32 rank);
	void onMissionSelected(CrcString const & mission);
	void refresh();
	void rebuild();
	void select(CrcString const & mission, bool autoComplete);
	bool ownsLootItem(MissionProgressHelper & helper, int32 choice, CrcString const & rarity, int32 item) const;

	void startActivation(std::shared_ptr<MissionProgressHelper> const & helper, int32 choice);
	void finishActivation(bool result);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<UiScene> const m_scene;
	std::shared_ptr<Object> m_player;
	CrcString m_campaignName;
	int32 m_campaignRank;
	CrcString m_selectedMissionTag;
	std::shared_ptr<MissionProgressHelper> m_selectedHelper;
	int32 m_selectedLootChoice;
	CrcString m_selectedLootRarity;
	int32 m_selectedLootItem;
	bool m_recentlyCompleted;
	std::vector<std::shared_ptr<MissionProgressHelper>> m_missions;
	std::unordered_map<uint32, std::shared_ptr<MissionProgressHelper>> m_missionsByTag;
	// The player's values the listed missions read once a frame.
	std::shared_ptr<MissionProgressHelper::PlayerFrameValues> const m_frameValues;
	// Changes whenever the list does; a label's found mission holds for one version.
	uint64 m_listVersion;
	int m_activationState;
	Timer m_activationTimer;
	std::shared_ptr<MissionProgressHelper> m_activatingHelper;
	int32 m_activatingChoice;
	// A parsed label's place: its CRC, length and text after the domain (when it fits), what it
	// asks and the mission its key found, in one cache line, so that a remembered label is
	// checked and answered reading nothing of the parse but its place. The rest of the parse
	// (choice, loot and name keys) is in m_parsedLabels under the same index.
	static size_t const cms_inlineTail = 32;
	struct alignas(64) ParsedSlot
	{
		uint32 crc = 0;
		uint32 size = 0;
		uint8 kind = 0;
		uint8 key = 0;
		uint8 op = 0;
		bool used = false;
		// The mission a mission key found, for the list it was found in (0 for none): pages
		// ask the same rows every frame, and the list changes far less often.
		uint64 keyedList = 0;
		MissionProgressHelper * keyedHelper = nullptr;
		char tail[cms_inlineTail] = {};
	};
	static_assert(sizeof(ParsedSlot) == 64, "a place is one cache line");
	ParsedSlot * parseElsewhere(CrcString const & label);
	bool holds(ParsedSlot const & slot, CrcString const & label) const;
	std::vector<ParsedSlot> m_parsed;
	std::vector<std::unique_ptr<ParsedLabel>> m_parsedLabels;
	std::string m_text;
};

#endif
