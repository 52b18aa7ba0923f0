#ifndef INCLUDED_ClientMissionProgressProperty_H
#define INCLUDED_ClientMissionProgressProperty_H

#include "shared/mission/MissionProgressEvents.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <map>
#include <memory>

class MissionTemplate;
class Timestamp;

// The local player's mission log: one MissionProgress record per mission (by the mission
// template's file name), the rank reached in each campaign, the records whose iteration is
// ready to complete, the selected campaign and mission tag, and the mission whose iteration
// completed last. The zone server fills it: the baselines, then "MissionProgressEvent" and
// "DungeonCategoryProgressEvent". It turns the changes into the events of
// MissionProgressEvents.h and "MissionIterationCompletedEvent", and answers the mission and
// campaign queries on the owner.
//
// The selections follow the character options "selected_campaign" and "selected_mission_tag"
// (the CRC of the name is the value), which the server stores: a selection made here sets the
// option with the send flag, and the option's change comes back as the selection, which then
// finds nothing new and ends the loop.
//
// Baselines: bool present; when present, int32 count of mission records (each as
// MissionProgress::unpack reads it, at least 18 bytes), then int16 count of campaign pairs
// {string name, uint32 rank}. A block shorter than its fields (a count that the bytes left
// cannot hold among them) fails the read and adds nothing; a negative campaign count reads as
// 0, a rank past the int32 range as its top.
class ClientMissionProgressProperty : public Property
{
public:
	typedef std::map<CrcString, std::shared_ptr<MissionProgress>> MissionProgressMap;
	typedef std::map<CrcString, int32> CampaignRanks;

	// The CRC-32C of "MissionProgressProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();
	// Null when the object has none.
	static ClientMissionProgressProperty * find(Object & object);
	// "selected_campaign" and "selected_mission_tag": their CRCs are the option ids.
	static CrcString const & getSelectedCampaignOptionName();
	static CrcString const & getSelectedMissionTagOptionName();

	ClientMissionProgressProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientMissionProgressProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	// Takes the selections from the character options; fires nothing.
	void addedToWorld() override;
	void unpackBaselines(MessageReader & reader) override;

	MissionProgressMap const & getMissionProgress() const;
	CampaignRanks const & getCampaignRanks() const;

private:
	void subscribeAll(bool subscribe);

	// The stored record, else a new idle one when the mission's template exists; else empty.
	std::shared_ptr<MissionProgress> findOrMakeRecord(CrcString const & missionName);
	int32 getCurrentRank(CrcString const & campaign) const;
	void checkLongTimer(MissionProgress const & record, MissionTemplate const & missionTemplate);

	// Event handlers.
	void onCampaignSelected(CrcString const & campaign, int32 rank);
	void onCharacterOptionChanged(uint32 optionId, int32 value);
	void onDungeonCategoryProgress(CrcString const & campaign, int32 reachedRank);
	void onMissionProgress(std::shared_ptr<MissionTemplate const> const & missionTemplate, int32 iterationsCompleted, int32 state, int32 iterationChoiceIndex,
		Timestamp const & timerStart, uint32 lootItemCrc);
	void onMissionSelected(CrcString const & missionName);

	// Query answers.
	float answerDungeonCategoryProgress(CrcString const & campaign, int32 rank);
	int32 answerDungeonCategoryRank(CrcString const & campaign);
	std::shared_ptr<MissionProgress> answerMissionProgress(CrcString const & missionName);
	GetMissionsReadyForIterationCompletionQuery::Missions const * answerMissionsReadyForIterationCompletion();
	GetMostRecentlyCompletedMissionIterationQuery::Answer answerMostRecentlyCompletedMissionIteration();
	CrcString const * answerSelectedCampaign();
	CrcString const * answerSelectedMissionTag();

	MissionProgressMap m_missionProgress;
	CampaignRanks m_campaignRanks;
	GetMissionsReadyForIterationCompletionQuery::Missions m_readyForIterationCompletion;
	CrcString m_selectedCampaign;
	CrcString m_selectedMissionTag;
	CrcString m_mostRecentlyCompletedIteration;
	bool m_mostRecentlyCompletedFromState4;
};

#endif
