/*
 * Links the swipe-rotation event to the amount monitor, turning the template's degrees into the
 * radians that the sum is compared against.
 */
#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitor.h"

#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"

#include "shared/game/SessionEvents.h"
#include "shared/math/Math.h"

CameraRotatedBySwipeTutorialEventMonitor::CameraRotatedBySwipeTutorialEventMonitor(std::shared_ptr<CameraRotatedBySwipeTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
	AmountTutorialEventMonitor(monitorTemplate, owner, CameraRotatedBySwipeEvent::get(), Math::degreesToRadians(monitorTemplate->getValue()))
{
}

CameraRotatedBySwipeTutorialEventMonitor::~CameraRotatedBySwipeTutorialEventMonitor() = default;
