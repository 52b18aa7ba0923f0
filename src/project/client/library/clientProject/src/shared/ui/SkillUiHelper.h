#ifndef INCLUDED_SkillUiHelper_H
#define INCLUDED_SkillUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>
#include <string>

class DynamicData;
class GameSettings;
class Object;
class Skill;
class StatusWindow;
class UiImage;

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

	Object * getPlayer() const;
	// The skill of a row; null outside the list or without a player.
	Skill const * getSkill(Object & player, int32 index) const;
	int32 getRank(Object & player, Skill const & skill) const;
	std::shared_ptr<UiImage const> const & getDefaultImage();
	std::shared_ptr<UiImage const> getIcon(std::shared_ptr<Skill const> const & skill);
	void selectSlot(int32 slot);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	// The "unknown" image of the system atlas, made on first use.
	std::shared_ptr<UiImage const> m_defaultImage;
	std::map<std::shared_ptr<Skill const>, std::shared_ptr<UiImage const>> m_icons;
	int32 m_selection;
	// The texts answered last, each valid until its label is asked again.
	std::string m_currentRankDescription;
	std::string m_nextRankDescription;
	std::string m_currentRankAbilityDescription;
	std::string m_nextRankAbilityDescription;
	std::string m_requiredSkillName;
};

#endif
