// Reads any bytes as mesh and composite appearance files and a geometry file, fetched through
// the appearance template list: the input holds three files as FuzzFileSet splits them,
// written as "appearance/fuzz.msh", "appearance/fuzz.apt" and "geometry/fuzz.geo" (an empty
// one is left out). The mesh and the composite may name each other, the geometry and any
// shader of the kit. Each appearance file is fetched, made into an appearance, brought up to
// date, its primitives collected and written into streams of their counts, and hit by three
// segments. Composites that name themselves must end in the cycle report.
#include "shared/appearance/MeshAppearanceTemplate.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/ShaderPrimitive.h"
#include "shared/graphics/VertexBufferWriteStream.h"
#include "shared/graphics/nullRenderer/NullRenderer.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/math/Transform.h"

#include "clientTestSupport/GraphicsInstalls.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/FuzzFileSet.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace MeshAppearanceFuzzNamespace
{
	int const cms_numberOfFiles = 3;
	// More than a batch would ever hold is not written.
	int const cms_maximumWritten = 1 << 20;

	std::string getFileName(int const index)
	{
		static char const * const names[cms_numberOfFiles] = {"appearance/fuzz.msh", "appearance/fuzz.apt", "geometry/fuzz.geo"};
		return names[index];
	}

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		static NullRenderer renderer(320, 240, true);
		GraphicsInstalls::installShaders(&renderer);
		MeshAppearanceTemplate::install();
		return kit;
	}

	void writePrimitive(ShaderPrimitive const & primitive)
	{
		uint64 const counts = primitive.getCounts();
		int const vertices = ShaderPrimitive::getVertexCount(counts);
		int const indices = ShaderPrimitive::getIndexCount(counts);
		VertexBufferFormat const format = primitive.getVertexBufferFormat();
		int const size = format.getVertexSize();
		if (vertices <= 0 || indices <= 0 || size <= 0 || vertices > cms_maximumWritten / size || indices > cms_maximumWritten)
			return;
		std::vector<uint8> vertexBytes(static_cast<size_t>(vertices * size));
		std::vector<uint16> indexBytes(static_cast<size_t>(indices));
		VertexBufferWriteStream vertexStream(format, vertexBytes.data(), static_cast<int>(vertexBytes.size()));
		IndexBufferWriteStream indexStream(indexBytes.data(), static_cast<int>(indexBytes.size() * sizeof(uint16)));
		primitive.writeVertices(vertexStream, indexStream, 3);
		static_cast<void>(primitive.getAverageEdgeLength());
	}

	void useAppearance(Appearance & appearance)
	{
		Transform transform(Vector(1.0f, 2.0f, 3.0f));
		transform.yaw_l(0.5f);
		appearance.updateShaderPrimitives(CameraView(), transform);
		static_cast<void>(appearance.alter(0.1f));
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		appearance.addShaderPrimitives(primitives, false);
		for (std::shared_ptr<ShaderPrimitive> const & primitive : primitives)
			if (primitive->isBatchable())
				writePrimitive(*primitive);

		Vector const segments[3][2] = {
			{Vector(0.0f, 0.0f, -10.0f), Vector(0.0f, 0.0f, 10.0f)},
			{Vector(0.25f, 10.0f, 0.5f), Vector(0.25f, -10.0f, 0.5f)},
			{Vector(-10.0f, 0.5f, 0.0f), Vector(10.0f, 0.5f, 0.0f)}};
		for (auto const & segment : segments)
		{
			Vector hitPoint;
			Vector normal;
			std::shared_ptr<ShaderPrimitive> hitPrimitive;
			static_cast<void>(appearance.collide(segment[0], segment[1]));
			static_cast<void>(appearance.collide(segment[0], segment[1], hitPoint));
			static_cast<void>(appearance.collide(segment[0], segment[1], hitPoint, normal, hitPrimitive));
		}
	}
}

using namespace MeshAppearanceFuzzNamespace;

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	static TestDataKit & kit = install();
	if (size > 64 * 1024)
		return 0;

	FuzzFileSet::writeInto(kit, data, size, cms_numberOfFiles, getFileName);
	AppearanceTemplateList::clearRedirects();

	for (int index = 0; index < 2; ++index)
	{
		try
		{
			std::shared_ptr<AppearanceTemplate const> const appearanceTemplate = AppearanceTemplateList::fetch(CrcString(getFileName(index).c_str()));
			if (std::shared_ptr<Appearance> const appearance = appearanceTemplate->createAppearance(nullptr))
				useAppearance(*appearance);
		}
		catch (NonFatalException const &)
		{
		}
		catch (FatalReport const &)
		{
		}
	}
	return 0;
}
