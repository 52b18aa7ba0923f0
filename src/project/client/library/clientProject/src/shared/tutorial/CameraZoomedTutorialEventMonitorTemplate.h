#ifndef INCLUDED_CameraZoomedTutorialEventMonitorTemplate_H
#define INCLUDED_CameraZoomedTutorialEventMonitorTemplate_H

#include "shared/tutorial/AmountTutorialEventMonitorTemplate.h"

// The tutorial event monitor kind "CMZM", "Camera Zoomed": it waits for zoom steps that change the camera's distance by more than its amount in all.
//
//   FORM "CMZM" > CHUNK "0000": float "Required Zoom", 5.0f by default
class CameraZoomedTutorialEventMonitorTemplate : public AmountTutorialEventMonitorTemplate
{
public:
	static Kind const cms_kind;

	// Puts remove on the ExitChain under the class name, then registers the kind.
	static void install();
	static void remove();

	CameraZoomedTutorialEventMonitorTemplate();
	explicit CameraZoomedTutorialEventMonitorTemplate(DataFileReadInterface & reader);
	~CameraZoomedTutorialEventMonitorTemplate() override;

	std::shared_ptr<TutorialEventMonitor> createMonitor(std::shared_ptr<EventContextOwner> const & owner) const override;
};

#endif
