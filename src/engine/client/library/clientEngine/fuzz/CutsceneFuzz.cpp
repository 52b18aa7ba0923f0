// Reads any bytes as cutscenes fetched through the cutscene list: the input holds up to two
// files as FuzzFileSet splits them, written as "cutscene/fuzz0.cut" and "cutscene/fuzz1.cut"
// (an empty one is left out), whose cutscene clips may name each other or themselves. The
// first is fetched with every clip kind bound, its duration taken, and drawn as its window
// draws it into a recording renderer at times across its length (sounds playing on the null
// back end); then its clips are drawn at a scale and alpha of the input's, it is validated,
// saved, every top-level clip's editor entries are read back into it, and it is reloaded and
// drawn again. Cutscenes that nest themselves must end in the cycle report, and deep trees in
// the nesting error, never run the stack out.
#include "InputBytes.h"

#include "shared/cutscene/Clip.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/graphics/DiscardableVertexBuffer.h"
#include "shared/graphics/Graphics.h"
#include "shared/nullAudio/NullAudio.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/core/Os.h"
#include "shared/data/DataEncoder.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "clientTestSupport/RecordingRenderer.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace CutsceneFuzzNamespace
{
	int const cms_maximumFiles = 2;
	int const cms_width = 480;
	int const cms_height = 320;

	std::string getFileName(int const index)
	{
		return "cutscene/fuzz" + std::to_string(index) + ".cut";
	}

	// Never destroyed: the sound templates that the one-shots keep go after this file's
	// statics, and their samples tell the back end still installed.
	NullAudio & getAudio()
	{
		static NullAudio & audio = *new NullAudio;
		return audio;
	}

	// One scene of the screen's viewport, closed however the drawing ends.
	class SceneScope
	{
	public:
		SceneScope()
		{
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, cms_width, cms_height));
		}

		~SceneScope()
		{
			Graphics::popViewport();
			Graphics::endScene();
		}

		SceneScope(SceneScope const &) = delete;
		SceneScope & operator=(SceneScope const &) = delete;
	};

	RecordingRenderer & install()
	{
		FuzzDataKit::get();
		static RecordingRenderer renderer(cms_width, cms_height);
		Os::setScreenSize(cms_width, cms_height);
		Os::setScreenDpi(96.0f);
		GraphicsInstalls::installShaders(&renderer);
		DiscardableVertexBuffer::install();
		UiPageTestKit::installUserInterface();
		SetupClientEngine::installCutscenes();
		Audio::setImplementation(&getAudio());
		InitializeChain::run();
		return renderer;
	}

	void draw(Cutscene const & cutscene, InputBytes & bytes)
	{
		float const duration = cutscene.getDuration();
		SceneScope const scene;
		for (float const time : {0.0f, 0.25f * duration, 0.5f * duration, duration, duration + 1.0f, 0.5f})
			CutsceneHelper::render(Graphics::getRenderInterface(), cutscene, time);
		UiRenderer & renderer = *CutsceneHelper::getRenderer();
		cutscene.renderClips(renderer, bytes.nextFloat(), bytes.nextFloat(), bytes.nextFloat(), bytes.nextFloat(), bytes.nextFloat() * 100.0f, bytes.nextFloat() * 100.0f);
		renderer.submitDrawCommand(Vector2d());
	}

	void use(Cutscene & cutscene, InputBytes & bytes)
	{
		draw(cutscene, bytes);
		cutscene.validate();
		DataFileBuilderWriter writer;
		cutscene.save(writer);
		DataEncoder encoder;
		cutscene.encodeData(encoder);
		cutscene.decodeData(encoder);
		for (std::shared_ptr<Clip> const & clip : cutscene.getClips())
		{
			DataEncoder clipEncoder;
			clip->encodeData(clipEncoder);
			clip->decodeData(clipEncoder);
			clip->translate(static_cast<int>(bytes.next()) - 128, static_cast<int>(bytes.next()) - 128);
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace CutsceneFuzzNamespace;
	static RecordingRenderer & renderer = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(FuzzDataKit::get(), data, size, cms_maximumFiles, getFileName);
	InputBytes bytes(data, size);
	try
	{
		std::shared_ptr<Cutscene const> const fetched = CutsceneList::fetch(CrcString(getFileName(0).c_str()));
		// Only this target holds the cutscene; editing it is what an editor does.
		Cutscene & cutscene = const_cast<Cutscene &>(*fetched);
		use(cutscene, bytes);
		cutscene.reload();
		draw(cutscene, bytes);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	// Every input starts from an empty cache and keeps no record of the last.
	CutsceneList::releaseCachedResources();
	renderer.clearCalls();
	renderer.clearDraws();
	return 0;
}
