#ifndef INCLUDED_UiImageTestKit_H
#define INCLUDED_UiImageTestKit_H

#include "UiRenderTestKit.h"

#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Texture.h"
#include "shared/icon/Icon.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlas.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiFrameStyleTable.h"

#include "starterDataKit/ImageKitFiles.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/InjectedClock.h"

#include <cmath>

// The UI renderer's fixture with the icon and atlas lists and the frame-style table, an
// injected graphics clock, and helpers that write atlases, textures and images by hand.
namespace UiImageTestKit
{
	typedef UiRenderer::UiDrawCommand::ImageItem ImageItem;
	typedef RecordingRenderer::Draw Draw;

	Rectangle2d const cms_whole(0.0f, 0.0f, 1.0f, 1.0f);

	// An uncompressed texture of one colour (bytes R, G, B, A).
	inline std::string makeTexture(uint32_t const width, uint32_t const height, uint32_t const rgba = 0xffffffffu)
	{
		TextureKitFiles::DdsFile file;
		file.width = width;
		file.height = height;
		for (uint32_t i = 0; i < width * height; ++i)
			TextureKitFiles::appendLittleEndian32(file.data, rgba);
		return file.write();
	}

	struct AtlasEntry
	{
		char const * name;
		int16 x;
		int16 y;
		int16 width;
		int16 height;
	};

	// An ".iat" file laid out by hand.
	inline DataFileBuilder atlasFile(std::vector<AtlasEntry> const & entries, int32 const textureFormat = 0, char const * const version = "0001")
	{
		DataFileBuilder tree;
		tree.form("IMAT").chunk(version).i32(textureFormat);
		for (AtlasEntry const & entry : entries)
			tree.str(entry.name).str("note").i16(entry.x).i16(entry.y).i16(entry.width).i16(entry.height);
		tree.end().end();
		return tree;
	}

	inline std::shared_ptr<DataFileReadInterface> openBytes(std::string const & bytes)
	{
		return DataFileReadInterface::openFromMemory("test/bytes", bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The image written by the engine and read back from the IFF bytes of what it wrote.
	inline std::shared_ptr<UiImage> roundTrip(UiImage const & image)
	{
		DataFileBuilderWriter writer;
		image.save(writer);
		return std::make_shared<UiImage>(*openBytes(writer.getTree().toIff()));
	}

	class UiImageFixture : public UiRenderTestKit::UiRenderFixture
	{
	protected:
		static constexpr char const * cms_atlasName = "ui/test.iat";
		static constexpr char const * cms_atlasTextureName = "texture/ui/test.dds";

		void SetUp() override
		{
			UiRenderFixture::SetUp();
			IconList::install();
			ImageAtlasList::install();
			UiFrameStyleTable::install();
			UiFrameStyleTable::initialize();
		}

		// The picture at 64, 32, size 32 x 32, and one more, in a 256 x 128 texture.
		std::shared_ptr<ImageAtlas const> writeTestAtlas()
		{
			kit.writeFile(cms_atlasTextureName, makeTexture(256, 128));
			kit.writeFile(cms_atlasName, atlasFile({{"button", 64, 32, 32, 32}, {"frame", 0, 0, 64, 64}}).toIff());
			return ImageAtlasList::fetch(CrcString(cms_atlasName));
		}

		std::shared_ptr<UiImage> makeAtlasImage(std::shared_ptr<ImageAtlas const> const & atlas, char const * const imageId, PackedArgb const color = PackedArgb::white)
		{
			return std::make_shared<UiImage>(atlas, CrcString(imageId), color);
		}

		void render(UiImage const & image, float const x, float const y, float const width, float const height, int const horizontal = 0, int const vertical = 0, Rectangle2d const & subRectangle = cms_whole)
		{
			image.render(uiRenderer, Vector2d(x, y), Vector2d(width, height), subRectangle, horizontal, vertical, 0.0f, 1.0f);
		}

		// Every image item queued since the last submission, in order.
		std::vector<ImageItem> queuedImages() const
		{
			std::vector<ImageItem> items;
			for (auto const & pass : uiRenderer.getDrawCommand().getPasses())
				items.insert(items.end(), pass->images.begin(), pass->images.end());
			return items;
		}

		std::vector<Draw> submit()
		{
			renderer->clearDraws();
			uiRenderer.submitDrawCommand(Vector2d());
			return renderer->getDraws();
		}

		// Sets the graphics clock's total time to t seconds past a base that is a whole number
		// of every period the tests use, as a new frame would.
		void setTime(double const t)
		{
			Graphics::popViewport();
			Graphics::endScene();
			if (m_timeBase < 0.0)
			{
				Graphics::beginScene(nullptr);
				Graphics::endScene();
				m_timeBase = (std::floor(Graphics::getClock().getTotalTime() / 8.0) + 1.0) * 8.0;
			}
			clock.advanceSeconds(m_timeBase + t - Graphics::getClock().getTotalTime());
			Graphics::beginScene(nullptr);
			Graphics::pushViewport(Viewport(0, 0, UiRenderTestKit::cms_width, UiRenderTestKit::cms_height));
		}

		InjectedClock clock;
		UiRenderer uiRenderer;

	private:
		double m_timeBase = -1.0;
	};
}

#endif
