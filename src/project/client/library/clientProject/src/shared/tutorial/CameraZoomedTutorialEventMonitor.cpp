/*
 * Links the camera zoom event to the amount monitor and uses the template's amount unchanged, with
 * no conversion of units, reading it once at construction.
 */
#include "shared/tutorial/CameraZoomedTutorialEventMonitor.h"

#include "shared/tutorial/CameraZoomedTutorialEventMonitorTemplate.h"

#include "shared/game/SessionEvents.h"

CameraZoomedTutorialEventMonitor::CameraZoomedTutorialEventMonitor(std::shared_ptr<CameraZoomedTutorialEventMonitorTemplate const> const & monitorTemplate, std::shared_ptr<EventContextOwner> const & owner) :
	AmountTutorialEventMonitor(monitorTemplate, owner, CameraZoomedEvent::get(), monitorTemplate->getValue())
{
}

CameraZoomedTutorialEventMonitor::~CameraZoomedTutorialEventMonitor() = default;
