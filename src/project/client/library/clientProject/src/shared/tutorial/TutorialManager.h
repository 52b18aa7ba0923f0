#ifndef INCLUDED_TutorialManager_H
#define INCLUDED_TutorialManager_H

#include "shared/player/tutorial/TutorialTable.h"

#include "shared/core/Types.h"

#include <map>
#include <memory>

class EventContextOwner;
class TutorialEventMonitor;

// Follows the zone flags the zone server adds and removes on the session's event context:
// every tutorial table entry whose prerequisite zone flag the player holds is an open step
// with a monitor of the entry's event, and each report of such a monitor is told to the
// zone server ("TutorialEventOccurred" with the CRC of the entry's name). Only the server's
// removal of the flag closes a step. A step is open once however often its flag is added.
class TutorialManager
{
public:
	// Opens, in table order, the steps whose flag the session already holds.
	explicit TutorialManager(std::shared_ptr<EventContextOwner> const & context);
	virtual ~TutorialManager();
	TutorialManager(TutorialManager const &) = delete;
	TutorialManager & operator=(TutorialManager const &) = delete;

private:
	void onAddZoneFlag(uint32 zoneFlag);
	void onRemoveZoneFlag(uint32 zoneFlag);
	void onTutorialEventOccurred(std::shared_ptr<TutorialEventMonitor> const & monitor);
	void openStep(std::shared_ptr<TutorialTable::Entry const> const & entry);

	std::shared_ptr<EventContextOwner> const m_context;
	std::map<std::shared_ptr<TutorialEventMonitor>, std::shared_ptr<TutorialTable::Entry const>> m_openSteps;
};

#endif
