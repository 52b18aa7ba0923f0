#ifndef INCLUDED_GameNotificationFixture_H
#define INCLUDED_GameNotificationFixture_H

#include "../window/WindowTestKit.h"

#include "shared/audio/SampleList.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"

// The window system's fixture with the icons that notices show.
class GameNotificationFixture : public WindowTestKit::WindowFixture
{
protected:
	void SetUp() override
	{
		WindowTestKit::WindowFixture::SetUp();
		IconList::install();
		ImageAtlasList::install();
		// The notices' sounds choose their samples.
		if (!SampleList::isInstalled())
			SampleList::install();
	}
};

#endif
