// Reads any bytes as pages fetched through the page list: the input holds up to two files as
// FuzzFileSet splits them, written as "ui/fuzz0.uip" and "ui/fuzz1.uip" (an empty one is left
// out), whose page controls may embed one another. The first page is fetched with every
// control kind registered so far, then driven as a window drives it: touches, keys, updates
// and a scroll request, drawing and a submit on the null renderer, validation, saving, a
// resize and a reload. Pages that embed themselves must end in the cycle report, and deep
// trees in the nesting error, never run the stack out.
#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/resource/ResourceList.h"
#include "shared/userInterface/UiPage.h"
#include "shared/userInterface/UiPageList.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/window/WindowEvent.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UiPageFuzzNamespace
{
	int const cms_maximumFiles = 2;

	std::string getFileName(int const index)
	{
		return "ui/fuzz" + std::to_string(index) + ".uip";
	}

	class FuzzParameterInterface : public UiParameterInterface
	{
	public:
		void processUiEvent(CrcString const &, float) override
		{
		}
	};

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(480, 320, true);
		GraphicsInstalls::installShaders(&renderer);
		DiscardableVertexBuffer::install();
		UiPageTestKit::installUserInterface();
		// What the cutscene controls fetch from.
		CutsceneList::install();
		InitializeChain::run();
		Os::setScreenSize(480, 320);
		Os::setScreenDpi(144.0f);
		return kit;
	}

	WindowEvent makeEvent(int const kind, int32 const x, int32 const y)
	{
		WindowEvent event;
		event.kind = kind;
		event.x = x;
		event.y = y;
		event.keyCode = x;
		event.elapsedSeconds = 0.1f;
		event.flag = kind == WindowEvent::K_userInterfaceNotification;
		return event;
	}

	void usePage(UiPage & page)
	{
		FuzzParameterInterface parameters;
		for (int const kind : {WindowEvent::K_touchBegan, WindowEvent::K_touchMoved, WindowEvent::K_touchEnded, WindowEvent::K_keyDown, WindowEvent::K_keyUp, WindowEvent::K_update, WindowEvent::K_userInterfaceNotification})
			for (int32 const point : {0, 17, 240})
				page.processInputEvent(makeEvent(kind, point, point / 2), parameters, std::string());

		UiRenderer renderer;
		Graphics::beginScene(nullptr);
		page.render(renderer, parameters, Vector2d(3.0f, 5.0f), false, std::string());
		renderer.submitDrawCommand(Vector2d());
		Graphics::endScene();

		page.validate();
		DataFileBuilderWriter writer;
		page.save(writer);
		page.resize(960, 200, 72.0f);
		page.resetScrolling();
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace UiPageFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_maximumFiles, getFileName);

	try
	{
		std::shared_ptr<UiPage> const page = UiPageList::fetch(CrcString(getFileName(0).c_str()));
		usePage(*page);
		page->reload();
		usePage(*page);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Every input starts from an empty cache.
	UiPageList::getList().releaseCachedResources();
	return 0;
}
