#ifndef INCLUDED_CameraRotatedBySwipeTutorialEventMonitor_H
#define INCLUDED_CameraRotatedBySwipeTutorialEventMonitor_H

#include "shared/tutorial/AmountTutorialEventMonitor.h"

class CameraRotatedBySwipeTutorialEventMonitorTemplate;

// Sums the sizes of "CameraRotatedBySwipeEvent" on its owner and reports each time the sum
// passes the template's degrees in radians (times 0.017453292, pi / 180 in single precision).
class CameraRotatedBySwipeTutorialEventMonitor : public AmountTutorialEventMonitor
{
public:
	CameraRotatedBySwipeTutorialEventMonitor(std::shared_ptr<CameraRotatedBySwipeTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner);
	~CameraRotatedBySwipeTutorialEventMonitor() override;
};

#endif
