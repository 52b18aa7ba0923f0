#ifndef INCLUDED_MissionTemplate_H
#define INCLUDED_MissionTemplate_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/resource/FileResource.h"
#include "shared/time/TimeSpan.h"

#include <string>
#include <vector>

class DataFileReadInterface;

// One mission, read from a ".mis" file and fetched through MissionTemplateList:
//
//   FORM "MIST" > FORM "0000" to "0011" > CHUNK "DATA" {the values of the version},
//     CHUNK "REQS" (from "0001": level requirement, required missions), the rewards, the
//     action lists (from "0008") and, from "0010", one FORM "CHOI" per iteration choice
//
// Versions before "0010" hold one iteration choice. Saving writes "0011". A template always
// has at least one choice once read. The client reads the actions but never runs them.
class MissionTemplate : public FileResource
{
public:
	class Reward
	{
	public:
		int32 getExperience() const;
		int32 getCash() const;
		CrcString const & getItem() const;
		ObjectAction::List const & getObjectActions() const;

	private:
		friend class MissionTemplate;

		int32 m_experience = 0;
		int32 m_cash = 0;
		CrcString m_item;
		ObjectAction::List m_objectActions;
	};

	class IterationChoice
	{
	public:
		// The defaults, with the configured timer buy-off price.
		IterationChoice();

		std::string const & getName() const;
		// Zero: the iteration has no timer.
		TimeSpan const & getDuration() const;
		CrcString const & getLevelLootTable() const;
		int32 getTimerBuyOffPrice() const;
		Reward const & getIterationReward() const;
		// The iteration reward's cash and experience; scaled, each times its reduced-reward
		// multiplier of the shared configuration, truncated and held within the 32-bit range
		// (not a number gives 0).
		void getReward(bool scaled, int & cash, int & experience) const;

	private:
		friend class MissionTemplate;

		std::string m_name;
		TimeSpan m_duration;
		CrcString m_levelLootTable;
		int32 m_timerBuyOffPrice;
		Reward m_iterationReward;
	};

	// Reads the file; a missing one is fatal.
	explicit MissionTemplate(CrcString const & fileName);
	~MissionTemplate() override;

	void validate() const override;
	void save(DataFileWriteInterface & writer) const override;
	void encodeData(DataEncoder & encoder) const override;
	void decodeData(DataEncoder const & encoder) override;
	// Reads the file that was read again, in place, so a template standing in for a missing
	// file reads the default again.
	void reload() override;

	// The display name; FileResource::getName stays the file name.
	std::string const & getName() const { return m_fields.name; }
	std::string const & getDescription() const;
	std::string const & getIterationSuccessDescription() const;
	std::string const & getMissionSuccessDescription() const;
	CrcString const & getType() const { return m_fields.type; }
	CrcString const & getIcon() const;
	bool isRequiredForCampaignCompletion() const;
	int32 getActionPointCost() const { return m_fields.actionPointCost; }
	int32 getNumberOfIterations() const { return m_fields.numberOfIterations; }
	int32 getIterationBuyOffPrice() const;
	CrcString const & getDungeon() const;
	bool hasDungeon() const { return m_fields.dungeon.getCrc() != 0; }
	CrcString const & getIterationActivationEffect() const;
	CrcString const & getFinalActivationEffect() const;
	int32 getLevelRequirement() const { return m_fields.levelRequirement; }
	std::vector<CrcString> const & getRequiredMissions() const { return m_fields.requiredMissions; }
	Reward const & getMissionReward() const;
	ObjectAction::List const & getOnActivationObjectActions() const;
	ObjectAction::List const & getReadyForCompletionObjectActions() const;
	int getNumberOfChoices() const;
	// An index outside the choices gives the first choice.
	IterationChoice const & getIterationChoice(int index) const;

private:
	struct Fields
	{
		std::string name;
		std::string description;
		std::string iterationSuccessDescription;
		std::string missionSuccessDescription;
		CrcString type;
		CrcString icon;
		bool requiredForCampaignCompletion = true;
		int32 actionPointCost = 1;
		int32 numberOfIterations = 1;
		int32 iterationBuyOffPrice = 0;
		CrcString dungeon;
		int32 levelRequirement = 1;
		std::vector<CrcString> requiredMissions;
		Reward missionReward;
		CrcString iterationActivationEffect;
		CrcString finalActivationEffect;
		ObjectAction::List onActivationObjectActions;
		ObjectAction::List readyForCompletionObjectActions;
		std::vector<IterationChoice> iterationChoices;
	};

	void load(DataFileReadInterface & reader);
	void validateReward(Reward const & reward) const;
	void validateChoice(IterationChoice const & choice) const;

	Fields m_fields;
};

#endif
