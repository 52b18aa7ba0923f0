#include "opengl_ff/OpenGl_FF_Gl.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneHelper.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/cutscene/ImageClip.h"
#include "shared/cutscene/TextClip.h"
#include "shared/graphics/Graphics.h"
#include "shared/graphics/RenderInterface.h"
#include "shared/graphics/TextureTemplateList.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"
#include "shared/userInterface/UiTextStyleTable.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/core/Os.h"
#include "shared/setup/SetupSharedEngine.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/TextureKitFiles.h"
#include "testSupport/TestDataKit.h"

#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <memory>
#include <string>
#include <vector>

// A cutscene of 200 clips on a 480 x 320 canvas, 100 images of the kit's texture moving
// across it and 100 texts in the kit's default style, drawn whole each frame as its window
// draws it on the OpenGL ES back end over a surfaceless context of 480 x 400 (the clear, the
// clips, the two bars), with glFinish; beside the same 100 images and 100 texts, at the
// places, sizes, texture rectangles and opacities the clips give them at that time, queued
// straight into a UI renderer and submitted with the same clear and bars. What the cutscene
// adds is the walk over its clips and their timing.

namespace CutsceneBenchmarkNamespace
{
	int const cms_width = 480;
	int const cms_height = 400;
	int const cms_clipsOfEachKind = 100;
	float const cms_time = 1.0f;

	std::string makeCutscene()
	{
		DataFileBuilder tree;
		CutsceneFiles::openCutscene(tree);
		for (int index = 0; index < cms_clipsOfEachKind; ++index)
		{
			float const x = static_cast<float>(index % 10) * 46.0f;
			float const y = static_cast<float>(index / 10) * 30.0f;
			CutsceneFiles::imageClip(tree, CutsceneFiles::Times("image").lasting(2.0f).fading(0.5f, 0.5f), CutsceneFiles::Image(TextureKitFiles::cms_defaultDdsName).moving(Rectangle2d(x, y, x + 20.0f, y + 20.0f), Rectangle2d(x + 20.0f, y + 10.0f, x + 40.0f, y + 30.0f)));
			CutsceneFiles::textClip(tree, CutsceneFiles::Times("text").lasting(2.0f).fading(0.5f, 0.5f), CutsceneFiles::Text("clip " + std::to_string(index)).at(static_cast<int32>(x), static_cast<int32>(y) + 12));
		}
		CutsceneFiles::closeCutscene(tree);
		return tree.toIff();
	}

	// The whole client engine on the GL back end, the cutscene fetched.
	struct InstalledCutscene
	{
		InstalledCutscene() :
			gl(cms_width, cms_height)
		{
			// Benchmarks share one process: take down whatever an earlier one left installed.
			ExitChain::run();
			if (!gl.create(error))
				return;
			Os::setScreenSize(cms_width, cms_height);
			kit.writeFile("cutscene/benchmark.cut", makeCutscene());
			kit.installEngine();
			SetupClientEngine::Data data;
			data.glProcAddressLoader = gl.getProcAddressLoader();
			SetupClientEngine::install(data);
			InitializeChain::run();
			cutscene = CutsceneList::fetch(CrcString("cutscene/benchmark.cut"));
		}

		~InstalledCutscene()
		{
			cutscene.reset();
			if (SetupSharedEngine::isInstalled())
				SetupSharedEngine::remove();
		}

		template <typename Draw>
		void frame(Draw const & draw)
		{
			RenderInterface & renderInterface = Graphics::getRenderInterface();
			Graphics::beginFrame();
			renderInterface.beginScene(nullptr);
			renderInterface.pushViewport(Viewport(0, 0, cms_width, cms_height));
			draw(renderInterface);
			renderInterface.popViewport();
			renderInterface.endScene();
			glFinish();
		}

		SurfacelessGl gl;
		std::string error;
		TestDataKit kit;
		std::shared_ptr<Cutscene const> cutscene;
	};

	void cutsceneOnGl(benchmark::State & state)
	{
		InstalledCutscene installed;
		if (!installed.cutscene)
		{
			state.SkipWithError(installed.error.c_str());
			return;
		}
		Cutscene const & cutscene = *installed.cutscene;
		for (auto _ : state)
			installed.frame([&cutscene](RenderInterface & renderInterface) { CutsceneHelper::render(renderInterface, cutscene, cms_time); });
		state.SetItemsProcessed(state.iterations() * 2 * cms_clipsOfEachKind);
	}

	// The reference: the clips' images and texts where the clips put them at that time, and
	// the same bars, through a UI renderer of its own.
	void plainUiRendererOnGl(benchmark::State & state)
	{
		InstalledCutscene installed;
		if (!installed.cutscene)
		{
			state.SkipWithError(installed.error.c_str());
			return;
		}
		struct PlacedImage
		{
			std::shared_ptr<UiImage> image;
			Vector2d position;
			Vector2d size;
			Rectangle2d uvs;
		};
		struct PlacedText
		{
			int32 x;
			int32 y;
			std::string text;
		};
		std::vector<PlacedImage> images;
		std::vector<PlacedText> texts;
		float const u = cms_time / 2.0f;
		for (std::shared_ptr<Clip> const & clip : installed.cutscene->getClips())
		{
			if (ImageClip const * const image = dynamic_cast<ImageClip const *>(clip.get()))
			{
				Rectangle2d const & from = image->getStartExtent();
				Rectangle2d const & to = image->getEndExtent();
				float const x0 = from.getX0() + (to.getX0() - from.getX0()) * u;
				float const y0 = from.getY0() + (to.getY0() - from.getY0()) * u;
				float const x1 = from.getX1() + (to.getX1() - from.getX1()) * u;
				float const y1 = from.getY1() + (to.getY1() - from.getY1()) * u;
				images.push_back(PlacedImage{image->getImage(), Vector2d(x0, y0), Vector2d(x1 - x0, y1 - y0), image->getStartUvs()});
			}
			else if (TextClip const * const text = dynamic_cast<TextClip const *>(clip.get()))
				texts.push_back(PlacedText{text->getAnchorX(), text->getAnchorY(), text->getText()});
		}
		float const bar = (static_cast<float>(cms_height) - 320.0f) * 0.5f;
		std::shared_ptr<UiImage const> const barImage = std::make_shared<UiImage>(TextureTemplateList::fetchTexture(CrcString(CutsceneHelper::cms_barTextureName)), Rectangle2d(0.0f, 0.0f, 1.0f, 1.0f), PackedArgb::black);
		Rectangle2d const whole(0.0f, 0.0f, 1.0f, 1.0f);
		CrcString const style(UiTextStyleTable::cms_defaultStyleName);
		UiRenderer uiRenderer;
		for (auto _ : state)
			installed.frame([&](RenderInterface & renderInterface) {
				renderInterface.clearViewport(true, PackedArgb::black, true, 1.0f, true, 0);
				for (PlacedImage const & placed : images)
					placed.image->render(uiRenderer, placed.position, placed.size, placed.uvs, 0, 0, 0.0f, 1.0f);
				for (PlacedText const & placed : texts)
					UiTextStyleTable::drawText(style, uiRenderer, placed.x, placed.y, placed.text, 0, 0, 1.0f);
				uiRenderer.submitDrawCommand(Vector2d(0.0f, bar));
				barImage->render(uiRenderer, Vector2d(0.0f, 0.0f), Vector2d(static_cast<float>(cms_width), bar), whole, 0, 0, 0.0f, 1.0f);
				barImage->render(uiRenderer, Vector2d(0.0f, static_cast<float>(cms_height) - bar), Vector2d(static_cast<float>(cms_width), bar), whole, 0, 0, 0.0f, 1.0f);
				uiRenderer.submitDrawCommand(Vector2d(0.0f, 0.0f));
			});
		state.SetItemsProcessed(state.iterations() * 2 * cms_clipsOfEachKind);
	}
}

using namespace CutsceneBenchmarkNamespace;

static void BM_CutsceneOfTwoHundredClipsOnGl(benchmark::State & state)
{
	cutsceneOnGl(state);
}
BENCHMARK(BM_CutsceneOfTwoHundredClipsOnGl)->Unit(benchmark::kMicrosecond);

static void BM_SameImagesAndTextsThroughUiRendererOnGl(benchmark::State & state)
{
	plainUiRendererOnGl(state);
}
BENCHMARK(BM_SameImagesAndTextsThroughUiRendererOnGl)->Unit(benchmark::kMicrosecond);
