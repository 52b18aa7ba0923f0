#ifndef INCLUDED_UiImageFuzzKit_H
#define INCLUDED_UiImageFuzzKit_H

#include "shared/graphics/nullRenderer/NullRenderer.h"
#include "shared/icon/IconList.h"
#include "shared/imageAtlas/ImageAtlasList.h"
#include "shared/userInterface/UiFrameStyleTable.h"
#include "shared/userInterface/UiImage.h"
#include "shared/userInterface/UiRenderer.h"

#include "shared/math/Rectangle2d.h"
#include "shared/math/Vector2d.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"

// What the image fuzz targets share: the engine over the fuzz kit with the textures on a null
// renderer, the icon and atlas lists and the frame-style table, and a workout of one image.
namespace UiImageFuzzKit
{
	inline TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installTextures(&renderer);
		IconList::install();
		ImageAtlasList::install();
		UiFrameStyleTable::install();
		UiFrameStyleTable::initialize();
		return kit;
	}

	// Draws (queues) the image at a few sizes and times, measures, colours, validates and saves it.
	inline void useImage(std::shared_ptr<UiImage const> const & image)
	{
		UiRenderer renderer;
		for (float const size : {0.0f, 1.0f, 37.5f, 4096.0f})
			image->render(renderer, Vector2d(3.0f, -2.0f), Vector2d(size, size * 0.5f), Rectangle2d(0.25f, 0.0f, 1.0f, 0.75f), 1, 2, 0.5f, 0.75f);
		int width = 0;
		int height = 0;
		image->getSourceSize(width, height);
		PackedArgb colors[UiImage::CI_count];
		image->getCornerColors(colors, Rectangle2d(0.0f, 0.5f, 1.0f, 1.0f));
		image->validate(CrcString("hud"), CrcString("fuzz"), CrcString("image"), false);
		DataFileBuilderWriter writer;
		image->save(writer);
	}
}

#endif
