#ifndef INCLUDED_SkillUiHelper_H
#define INCLUDED_SkillUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"
#include "shared/event/Event.h"
#include "shared/player/statistic/StatisticData.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class DynamicData;
class GameSettings;
class Object;
class Skill;
class StatusWindow;
class UiImage;

namespace UiHelperLabels
{
	class RowFamilies;
}

// The skill page of the status screen (labels "status|"): the player's skills as rows (icon,
// rank, unlock, requirements), the selected skill's name and rank texts, the skill slots, the
// unspent points and the respec with its price; and the three skill requests, spend a point,
// fill or empty a slot and respec, sent on the zone connection. It only reads the player's
// skill property: every change comes back from the server.
class SkillUiHelper : public UiHelper
{
public:
	SkillUiHelper(StatusWindow & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~SkillUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<GameSettings> const & getStaticData() const;
	std::shared_ptr<DynamicData> const & getSession() const;
	// -1 for none.
	int32 getSelection() const;

private:
	SkillUiHelper(SkillUiHelper const &) = delete;
	SkillUiHelper & operator=(SkillUiHelper const &) = delete;

	// What the rows read, read once a frame: the page asks every row's labels whenever it draws,
	// and the skill property changes only on the server's answers, between frames. The skills
	// are held, so that a list changed within the frame leaves nothing dangling.
	struct FrameSkills
	{
		bool read = false;
		uint32 frame = 0;
		Object const * player = nullptr;
		std::vector<std::shared_ptr<Skill const>> skills;
		std::vector<int32> ranks;
		// A row's icon, looked up the first time it is asked while the list stays the same.
		std::vector<std::shared_ptr<UiImage const> const *> icons;
		int32 points = 0;
		int32 spent = 0;
	};

	Object * getPlayer() const;
	// The player's skills, as GetSkillsQuery answers them.
	std::vector<std::shared_ptr<Skill const>> const & getSkills(Object & player) const;
	// The skill of a row; null outside the list or without a player.
	Skill const * getSkill(Object & player, int32 index) const;
	int32 getRank(Object & player, Skill const & skill) const;
	// The player's unspent points, as GetNumberOfSkillPointsQuery answers them (0 unanswered).
	int32 getPoints(Object & player) const;
	// This frame's rows of the player, read on the frame's first ask.
	FrameSkills & getFrameSkills(Object & player);
	void readFrameSkills(Object & player, uint32 frame);
	std::shared_ptr<UiImage const> const & getDefaultImage();
	std::shared_ptr<UiImage const> const & makeDefaultImage();
	std::shared_ptr<UiImage const> const & getIcon(std::shared_ptr<Skill const> const & skill);
	void selectSlot(int32 slot);
	// The selected skill's rank text of the kind, rebuilt only when what it is made of changed.
	std::string const & getRankText(Object & player, std::shared_ptr<Skill const> const & selected, int32 rank, int32 kind);
	std::string const & readRankText(Object & player, std::shared_ptr<Skill const> const & selected, int32 rank, int32 kind);

	// The page's labels as read, one table for all skill helpers.
	UiHelperLabels::RowFamilies & m_labels;
	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	// The session's player slot, read at each label without a call into the session.
	std::shared_ptr<Object> const * const m_playerSlot;
	// The "unknown" image of the system atlas, made on first use.
	std::shared_ptr<UiImage const> m_defaultImage;
	std::map<std::shared_ptr<Skill const>, std::shared_ptr<UiImage const>> m_icons;
	int32 m_selection;
	FrameSkills m_frame;
	// What the selected skill's rank texts are made of: the skill, its rank, the player, the
	// player's level and statistic totals (the rank texts' numbers come from them). The skill
	// and the player are held so that a new one at the same address is not taken for the old.
	// The level and totals are compared once a frame.
	struct RankTextInputs
	{
		std::shared_ptr<Skill const> skill;
		std::weak_ptr<Object> player;
		Object const * playerObject = nullptr;
		int32 rank = 0;
		int32 level = 0;
		std::array<float, StatisticData::cms_numberOfStatistics> totals{};
		bool checked = false;
		uint32 frame = 0;
	};
	RankTextInputs m_rankTextInputs;
	// Current-rank description, next-rank description, current-rank ability description and
	// next-rank ability description, made from m_rankTextInputs; a text is built on first ask.
	std::array<std::string, 4> m_rankTexts;
	std::array<bool, 4> m_rankTextBuilt;
	std::string m_requiredSkillName;
	// Where the player's skills and ranks are answered: every row label asks them.
	mutable RememberedAnswerer m_skillsAnswerer;
	mutable RememberedAnswerer m_rankAnswerer;
	mutable RememberedAnswerer m_pointsAnswerer;
	RememberedAnswerer m_spentAnswerer;
	RememberedAnswerer m_totalsAnswerer;
	RememberedAnswerer m_levelAnswerer;
};

#endif
