// Reads any bytes as each form of the graphics support: a vertex format ("VBF "), the
// render-state chunk ("RCON") inside whatever form comes first, sampler constants ("TCON"),
// a fog ("FOGC", then written back) and a material through the material list, both from
// the bytes ("MATL" or "NAME") and as the file "material/fuzz.mat" fetched by name (then
// saved), so that "NAME" forms may refer to themselves or to each other. Malformed input
// may raise the readers' exceptions or fatal reports; it must never touch memory it should
// not, allocate by a size it claims or follow references without end.
#include "shared/core/CrcString.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/graphics/Fog.h"
#include "shared/graphics/RenderStateConstants.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"
#include "shared/graphics/TextureSamplerConstants.h"
#include "shared/graphics/VertexBufferFormat.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataFile.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <memory>
#include <string>

namespace GraphicsSupportFuzzNamespace
{
	char const * const cms_materialFileName = "material/fuzz.mat";

	TestDataKit & install()
	{
		TestDataKit & kit = FuzzDataKit::get();
		ShaderMaterialTemplateList::install();
		ShaderMaterialTemplate::install();
		return kit;
	}

	void useMaterial(std::shared_ptr<ShaderMaterialTemplate const> const & materialTemplate)
	{
		if (!materialTemplate)
			return;
		std::shared_ptr<ShaderMaterial> const material = materialTemplate->createShaderMaterial();
		static_cast<void>(material->getUvScrollScale(material->getNumberOfUvScrollScales()));
		DataFileBuilderWriter writer;
		materialTemplate->save(writer);
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace GraphicsSupportFuzzNamespace;
	static TestDataKit & kit = install();
	if (size > 1024 * 1024)
		return 0;

	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		VertexBufferFormat const format(reader);
		static_cast<void>(format.getTextureCoordinateSetOffset(format.getNumberOfTextureCoordinateSets()));
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		reader.enterForm(reader.getCurrentTag());
		RenderStateConstants const constants(reader);
		static_cast<void>(constants != RenderStateConstants());
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		TextureSamplerConstants const constants(reader);
		for (int index = 0; index < constants.getNumberOfConstants(); ++index)
			static_cast<void>(constants.hasTag(constants.getConstant(index).tag));
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		Fog fog;
		fog.read(reader);
		DataFileBuilderWriter writer;
		fog.write(writer);
	});
	readFuzzDataFile(data, size, [](DataFileReadInterface & reader) {
		useMaterial(ShaderMaterialTemplateList::fetch(reader));
	});

	kit.writeFile(cms_materialFileName, std::string(reinterpret_cast<char const *>(data), size));
	try
	{
		useMaterial(ShaderMaterialTemplateList::fetch(CrcString(cms_materialFileName)));
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
