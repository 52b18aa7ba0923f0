#ifndef INCLUDED_CampaignUiHelper_H
#define INCLUDED_CampaignUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <functional>
#include <memory>
#include <vector>

class CampaignProgressHelper;
class DynamicData;
class Object;

// The campaign pages' labels (domain "campaign"): the campaigns the player can see, in the
// campaign table's order, which one is selected with its rank, each campaign's availability,
// requirements, recommended levels, progress and friends, and the command that selects one.
// The selection follows the player's "CampaignSelectedEvent"; the list is rebuilt when the
// player changes and when a rank is completed.
class CampaignUiHelper : public UiHelper
{
public:
	// Called with the selected campaign's map page and scene; may be empty.
	typedef std::function<void(CrcString const & mapPage, CrcString const & scene)> CampaignShown;

	CampaignUiHelper(std::shared_ptr<DynamicData> const & session, CampaignShown const & campaignShown);
	~CampaignUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getFloat(CrcString const & label, float & out) override;
	bool getImage(CrcString const & label, std::shared_ptr<UiImage const> & out) override;
	bool getInteger(CrcString const & label, int32 & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	std::shared_ptr<DynamicData> const & getSession() const;
	std::vector<std::shared_ptr<CampaignProgressHelper>> const & getCampaigns() const;
	CampaignProgressHelper & getSelectedCampaign() const;
	int32 getSelectedCampaignRank() const;

private:
	CampaignUiHelper(CampaignUiHelper const &) = delete;
	CampaignUiHelper & operator=(CampaignUiHelper const &) = delete;

	CampaignProgressHelper & getCampaign(int64 index) const;
	void unsubscribePlayer();
	void rebuild();
	void querySelection();
	void showSelected() const;

	void onPlayerChanged(std::shared_ptr<Object> const & player);
	void onCampaignSelected(CrcString const & campaign, int32 rank);
	void onRankCompleted(CrcString const & campaign, int32 rank);

	std::shared_ptr<DynamicData> const m_session;
	std::shared_ptr<Object> m_player;
	CampaignShown const m_campaignShown;
	std::vector<std::shared_ptr<CampaignProgressHelper>> m_campaigns;
	std::shared_ptr<CampaignProgressHelper> m_selected;
	int32 m_selectedRank;
};

#endif
