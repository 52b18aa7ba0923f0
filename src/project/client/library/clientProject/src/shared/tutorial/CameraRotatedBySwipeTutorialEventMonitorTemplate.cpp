/*
 * Registers the "CRBS" monitor kind with the tutorial monitor factory and builds its monitors.
 * install puts remove on the ExitChain before it registers the default and file creators, so the
 * kind is unregistered at exit. Both constructors pass the static cms_kind, which the base keeps
 * by reference. createMonitor gives the monitor a shared pointer to this template through
 * shared_from_this, so the template itself must be owned by a shared_ptr.
 */
#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitorTemplate.h"

#include "shared/tutorial/CameraRotatedBySwipeTutorialEventMonitor.h"

#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/core/CallChain.h"

// The display name is also the factory registration name, and the value name is also the file
// field name and the encoder key.
AmountTutorialEventMonitorTemplate::Kind const CameraRotatedBySwipeTutorialEventMonitorTemplate::cms_kind = {makeTag("CRBS"), "Camera Rotated By Swipe", "Required Rotation (Degrees)"};

void CameraRotatedBySwipeTutorialEventMonitorTemplate::install()
{
	ExitChain::add(remove, "CameraRotatedBySwipeTutorialEventMonitorTemplate");
	TutorialEventMonitorTemplateFactory::registerTemplate(cms_kind.tag, cms_kind.displayName, &defaultCreate<CameraRotatedBySwipeTutorialEventMonitorTemplate>, &fileCreate<CameraRotatedBySwipeTutorialEventMonitorTemplate>);
}

void CameraRotatedBySwipeTutorialEventMonitorTemplate::remove()
{
	TutorialEventMonitorTemplateFactory::unregisterTemplate(cms_kind.tag, cms_kind.displayName);
}

CameraRotatedBySwipeTutorialEventMonitorTemplate::CameraRotatedBySwipeTutorialEventMonitorTemplate() :
	AmountTutorialEventMonitorTemplate(cms_kind, 0.0f)
{
}

CameraRotatedBySwipeTutorialEventMonitorTemplate::CameraRotatedBySwipeTutorialEventMonitorTemplate(DataFileReadInterface & reader) :
	AmountTutorialEventMonitorTemplate(cms_kind, reader)
{
}

CameraRotatedBySwipeTutorialEventMonitorTemplate::~CameraRotatedBySwipeTutorialEventMonitorTemplate() = default;

std::shared_ptr<TutorialEventMonitor> CameraRotatedBySwipeTutorialEventMonitorTemplate::createMonitor(std::shared_ptr<EventContextOwner> const & owner) const
{
	// The cast only restores this template's own type on the pointer that shared_from_this
	// returns.
	return std::make_shared<CameraRotatedBySwipeTutorialEventMonitor>(std::static_pointer_cast<CameraRotatedBySwipeTutorialEventMonitorTemplate const>(shared_from_this()), owner);
}
