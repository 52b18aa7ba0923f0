#ifndef INCLUDED_CutsceneTestKit_H
#define INCLUDED_CutsceneTestKit_H

#include "shared/cutscene/Clip.h"
#include "shared/cutscene/Cutscene.h"
#include "shared/cutscene/CutsceneList.h"
#include "shared/setup/SetupClientEngine.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/core/CrcString.h"
#include "shared/data/DataFileReadInterface.h"

#include "clientTestSupport/CutsceneFiles.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "starterDataKit/TextureKitFiles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Cutscenes written by the tests into the kit and fetched through the list, over the user
// interface of the page kit (a recording renderer of 480 x 320, the kit's text styles and
// sounds) with the cutscenes installed as the set-up installs them.
namespace CutsceneTestKit
{
	typedef UiRenderer::UiDrawCommand::ImageItem ImageItem;
	typedef UiRenderer::UiDrawCommand::TextItem TextItem;

	char const * const cms_texture = TextureKitFiles::cms_defaultDdsName;

	class CutsceneFixture : public UiPageTestKit::UiPageFixture
	{
	protected:
		void installKinds() override
		{
			SetupClientEngine::installCutscenes();
		}

		// Writes the tree (IFF unless asked) under the name and fetches it.
		std::shared_ptr<Cutscene const> load(std::string const & fileName, DataFileBuilder const & tree, bool const xml = false)
		{
			kit.writeFile(fileName, xml ? tree.toXml() : tree.toIff());
			return CutsceneList::fetch(CrcString(fileName.c_str()));
		}

		// The clips of a cutscene with no other content.
		template <typename Build>
		std::shared_ptr<Cutscene const> loadClips(std::string const & fileName, Build const & build, CutsceneFiles::Canvas const & canvas = CutsceneFiles::Canvas())
		{
			DataFileBuilder tree;
			CutsceneFiles::openCutscene(tree, canvas);
			build(tree);
			CutsceneFiles::closeCutscene(tree);
			return load(fileName, tree);
		}

		// What drawing the cutscene's clips at the time queues (scale 1, offset 0 unless given).
		void draw(Cutscene const & cutscene, float const time, float const scale = 1.0f, float const alpha = 1.0f, float const offsetX = 0.0f, float const offsetY = 0.0f)
		{
			uiRenderer.submitDrawCommand(Vector2d());
			cutscene.renderClips(uiRenderer, time, scale, scale, alpha, offsetX, offsetY);
		}

		std::vector<ImageItem> queuedImages() const
		{
			std::vector<ImageItem> items;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				items.insert(items.end(), pass->images.begin(), pass->images.end());
			return items;
		}

		std::vector<TextItem> queuedTexts() const
		{
			std::vector<TextItem> items;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				items.insert(items.end(), pass->texts.begin(), pass->texts.end());
			return items;
		}

		UiRenderer uiRenderer;
	};
}

#endif
