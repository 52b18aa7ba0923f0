#ifndef INCLUDED_CameraZoomedTutorialEventMonitor_H
#define INCLUDED_CameraZoomedTutorialEventMonitor_H

#include "shared/tutorial/AmountTutorialEventMonitor.h"

class CameraZoomedTutorialEventMonitorTemplate;

// Sums the sizes of "CameraZoomedEvent" on its owner and reports each time the sum passes
// the template's amount.
class CameraZoomedTutorialEventMonitor : public AmountTutorialEventMonitor
{
public:
	CameraZoomedTutorialEventMonitor(std::shared_ptr<CameraZoomedTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner);
	~CameraZoomedTutorialEventMonitor() override;
};

#endif
