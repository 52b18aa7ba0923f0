#ifndef INCLUDED_RegionalLocationUiHelper_H
#define INCLUDED_RegionalLocationUiHelper_H

#include "shared/ui/UiHelper.h"

#include "shared/core/Types.h"

#include <memory>

class DynamicData;
class GameSettings;
class UiParameterInterface;

// The status screen's choice of the player's region (labels "status|"): a paged list of the
// regions of the shared game configuration, which is the player's, and the command that makes
// another one the player's character option "regional_location". The list opens on the page of
// the player's region; a change made elsewhere is seen by the next status screen.
class RegionalLocationUiHelper : public UiHelper
{
public:
	RegionalLocationUiHelper(UiParameterInterface & window, std::shared_ptr<GameSettings> const & staticData, std::shared_ptr<DynamicData> const & session);
	~RegionalLocationUiHelper() override;

	bool getBoolean(CrcString const & label, bool & out) override;
	bool getString(CrcString const & label, std::string const * & out) override;
	bool processUiEvent(CrcString const & label, float value) override;

	int32 getPage() const;
	uint32 getSelectedRegion() const;

private:
	RegionalLocationUiHelper(RegionalLocationUiHelper const &) = delete;
	RegionalLocationUiHelper & operator=(RegionalLocationUiHelper const &) = delete;

	int32 getPageSize() const;
	int32 getLastPage() const;
	// The region of a slot of the page; null past either end of the list.
	CrcString const * getSlot(int32 slot) const;
	// The place of the selected region in the list; -1 when it is not there.
	int32 getSelectedPosition() const;
	void select(int32 slot);

	std::shared_ptr<GameSettings> const m_staticData;
	std::shared_ptr<DynamicData> const m_session;
	int32 m_page;
	uint32 m_selectedRegion;
};

#endif
