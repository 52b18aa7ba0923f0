#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitor.h"

#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"

#include "shared/game/SessionEvents.h"

CameraRotatedBySwipeTutorialEventMonitor::CameraRotatedBySwipeTutorialEventMonitor(std::shared_ptr<CameraRotatedBySwipeTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
	AmountTutorialEventMonitor(monitorTemplate, owner, CameraRotatedBySwipeEvent::get(), monitorTemplate->getValue() * 0.017453292f)
{
}

CameraRotatedBySwipeTutorialEventMonitor::~CameraRotatedBySwipeTutorialEventMonitor() = default;
