/*
 * Registers the "CMZM" monitor kind with the tutorial monitor factory and builds
 * CameraZoomedTutorialEventMonitor from a shared pointer to this template. remove goes onto the
 * ExitChain before registration, so the kind is taken down at exit. Both constructors pass the
 * static cms_kind, which outlives the templates that keep it by reference.
 */
#include "shared/tutorial/CameraZoomedTutorialEventMonitorTemplate.h"

#include "shared/tutorial/CameraZoomedTutorialEventMonitor.h"

#include "shared/player/tutorial/TutorialEventMonitorTemplateFactory.h"

#include "shared/core/CallChain.h"

AmountTutorialEventMonitorTemplate::Kind const CameraZoomedTutorialEventMonitorTemplate::cms_kind = {makeTag("CMZM"), "Camera Zoomed", "Required Zoom"};

void CameraZoomedTutorialEventMonitorTemplate::install()
{
	ExitChain::add(remove, "CameraZoomedTutorialEventMonitorTemplate");
	TutorialEventMonitorTemplateFactory::registerTemplate(cms_kind.tag, cms_kind.displayName, &defaultCreate<CameraZoomedTutorialEventMonitorTemplate>, &fileCreate<CameraZoomedTutorialEventMonitorTemplate>);
}

void CameraZoomedTutorialEventMonitorTemplate::remove()
{
	TutorialEventMonitorTemplateFactory::unregisterTemplate(cms_kind.tag, cms_kind.displayName);
}

CameraZoomedTutorialEventMonitorTemplate::CameraZoomedTutorialEventMonitorTemplate() :
	AmountTutorialEventMonitorTemplate(cms_kind, 5.0f)
{
}

CameraZoomedTutorialEventMonitorTemplate::CameraZoomedTutorialEventMonitorTemplate(DataFileReadInterface & reader) :
	AmountTutorialEventMonitorTemplate(cms_kind, reader)
{
}

CameraZoomedTutorialEventMonitorTemplate::~CameraZoomedTutorialEventMonitorTemplate() = default;

std::shared_ptr<TutorialEventMonitor> CameraZoomedTutorialEventMonitorTemplate::createMonitor(std::shared_ptr<EventContextOwner> const & owner) const
{
	// shared_from_this requires that the template is already owned by a shared_ptr.
	return std::make_shared<CameraZoomedTutorialEventMonitor>(std::static_pointer_cast<CameraZoomedTutorialEventMonitorTemplate const>(shared_from_this()), owner);
}
