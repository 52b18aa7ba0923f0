/*
 * Exercises ShaderMaterialTemplate and ShaderMaterialTemplateList over files written into the test
 * data kit. Each fixture test installs the engine, then the list, then the "MATL" kind, and
 * removes the engine on tear-down. Templates are fetched by file name and shared, so a second
 * fetch of a name yields the same pointer. The tests cover reading both encodings, saving back to
 * identical bytes, copies, reloads and editor fields. They also cover "NAME" references and their
 * cycles, embedded forms, the default-material fallback, and the fatal errors for unknown
 * versions, unknown forms and use before install.
 */
#include "shared/graphics/MaterialWriter.h"
#include "shared/graphics/ShaderMaterialTemplate.h"
#include "shared/graphics/ShaderMaterialTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/resource/ResourceList.h"
#include "shared/setup/SetupSharedEngine.h"

#include "GraphicsSupportTestKit.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/TestDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace GraphicsSupportTestKit;

namespace ShaderMaterialTemplateTestNamespace
{
	// Walks only up to the count, because getUvScrollScale answers a default for indexes out of
	// range and so cannot mark the end.
	std::vector<Vector4> uvsOf(ShaderMaterial const & material)
	{
		std::vector<Vector4> uvs;
		for (int unit = 0; unit < material.getNumberOfUvScrollScales(); ++unit)
			uvs.push_back(material.getUvScrollScale(unit));
		return uvs;
	}

	// The engine over the starter kit, with the list and the "MATL" kind as the client's set-up
	// installs them.
	class ShaderMaterialTemplateTest : public ::testing::Test
	{
	protected:
		// The order matters: ShaderMaterialTemplate::install is fatal with "not installed" when
		// the list is not set up, as the last test shows.
		void SetUp() override
		{
			m_kit.installEngine();
			ShaderMaterialTemplateList::install();
			ShaderMaterialTemplate::install();
		}

		void TearDown() override
		{
			// Removing the engine also uninstalls the list, so the next test installs it afresh.
			SetupSharedEngine::remove();
		}

		// Writes IFF unless xml is set. Writing a name again replaces the file, which the reload
		// tests rely on.
		void writeFile(std::string const & name, DataFileBuilder const & tree, bool xml = false)
		{
			m_kit.writeFile(name, xml ? tree.toXml() : tree.toIff());
		}

		std::shared_ptr<ShaderMaterialTemplate const> fetch(char const * const name)
		{
			return ShaderMaterialTemplateList::fetch(CrcString(name));
		}

		// Declared before m_kit, so it is constructed before the kit and outlives it.
		ScopedThrowingErrorHandler m_errors;
		TestDataKit m_kit;
	};

	// Four floats per unit, in the order u scroll, v scroll, u scale, v scale.
	std::vector<Vector4> const cms_twoUnits{Vector4(0.5f, -0.25f, 2.0f, 1.0f), Vector4(0.0f, 1.0f, 0.5f, 0.5f)};
}

using namespace ShaderMaterialTemplateTestNamespace;

TEST_F(ShaderMaterialTemplateTest, readsTheHandWrittenFormInBothEncodings)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	writeFile("material/two_xml.mat", makeMaterial(0.5f, cms_twoUnits), true);
	for (char const * const name : {"material/two.mat", "material/two_xml.mat"})
	{
		std::shared_ptr<ShaderMaterialTemplate const> const materialTemplate = fetch(name);
		EXPECT_EQ(materialTemplate->getShaderMaterial().getAlphaTestReference(), 0.5f) << name;
		EXPECT_EQ(uvsOf(materialTemplate->getShaderMaterial()), cms_twoUnits) << name;
		EXPECT_FALSE(materialTemplate->isOutOfDate());
		// A second fetch returns the same shared template.
		EXPECT_EQ(fetch(name), materialTemplate);
	}

	// Only the alpha test reference: no uv entries.
	writeFile("material/bare.mat", makeMaterial(0.25f, {}));
	// A "DATA" chunk that holds only the alpha test reference reads as zero units and raises no
	// warning.
	EXPECT_EQ(fetch("material/bare.mat")->getShaderMaterial().getNumberOfUvScrollScales(), 0);
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(ShaderMaterialTemplateTest, theWriterLaysOutTheBytesTheReaderReads)
{
	DataFileBuilder const expected = makeMaterial(0.75f, cms_twoUnits);
	writeFile("material/two.mat", expected);
	std::shared_ptr<ShaderMaterialTemplate const> const materialTemplate = fetch("material/two.mat");
	DataFileBuilderWriter writer;
	// save writes into the tree of a DataFileBuilderWriter, so its output can be compared with the
	// hand-built tree in both encodings.
	materialTemplate->save(writer);
	EXPECT_EQ(writer.getTree().toIff(), expected.toIff());
	EXPECT_EQ(writer.getTree().toXml(), expected.toXml());

	// Constants are set at run time and never written.
	std::shared_ptr<ShaderMaterial> const withConstant = materialTemplate->createShaderMaterial();
	withConstant->setFloatArgbConstant(CrcString("tint"), FloatArgb(1.0f, 1.0f, 1.0f, 1.0f));
	DataFileBuilderWriter constantWriter;
	// MaterialWriter writes a bare material rather than a template, and its output must still
	// equal the hand-built file.
	MaterialWriter(withConstant, constantWriter).write();
	EXPECT_EQ(constantWriter.getTree().toXml(), expected.toXml());

	// The saved tree, written back as XML, reads back to the same values, which closes the round
	// trip.
	writeFile("material/saved.mat", writer.getTree(), true);
	std::shared_ptr<ShaderMaterialTemplate const> const readBack = fetch("material/saved.mat");
	EXPECT_EQ(readBack->getShaderMaterial().getAlphaTestReference(), 0.75f);
	EXPECT_EQ(uvsOf(readBack->getShaderMaterial()), cms_twoUnits);
}

TEST_F(ShaderMaterialTemplateTest, aCopiedMaterialCarriesEverythingAndChangesAlone)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	std::shared_ptr<ShaderMaterialTemplate const> const materialTemplate = fetch("material/two.mat");
	// createShaderMaterial hands out a separate material. Setting its alpha test reference leaves
	// the template's value at 0.5.
	std::shared_ptr<ShaderMaterial> const copy = materialTemplate->createShaderMaterial();
	EXPECT_EQ(copy->getAlphaTestReference(), 0.5f);
	EXPECT_EQ(uvsOf(*copy), cms_twoUnits);
	copy->setAlphaTestReference(0.1f);
	EXPECT_EQ(materialTemplate->getShaderMaterial().getAlphaTestReference(), 0.5f);
}

TEST_F(ShaderMaterialTemplateTest, aReloadLeavesExactlyTheFilesEntries)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	std::shared_ptr<ShaderMaterialTemplate const> const materialTemplate = fetch("material/two.mat");
	// The list hands out const templates; the cast lets the test call reloadAndNotify.
	ShaderMaterialTemplate & changeable = const_cast<ShaderMaterialTemplate &>(*materialTemplate);
	// The file is rewritten in XML with a single unit. After the reload, exactly that unit must
	// remain, not the old two plus the new one.
	writeFile("material/two.mat", makeMaterial(0.125f, {Vector4(3.0f, 3.0f, 3.0f, 3.0f)}), true);
	changeable.reloadAndNotify();
	EXPECT_EQ(materialTemplate->getShaderMaterial().getAlphaTestReference(), 0.125f);
	EXPECT_EQ(uvsOf(materialTemplate->getShaderMaterial()), std::vector<Vector4>{Vector4(3.0f, 3.0f, 3.0f, 3.0f)});
}

TEST_F(ShaderMaterialTemplateTest, theEditingFieldsAreTheMaterials)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	std::shared_ptr<ShaderMaterialTemplate const> const materialTemplate = fetch("material/two.mat");
	DataEncoder encoder;
	// encodeData lists the material's fields under editor names, and "alpha test reference" holds
	// 0.5.
	materialTemplate->encodeData(encoder);
	float alphaTestReference = 0.0f;
	EXPECT_TRUE(encoder.getFloat("alpha test reference", alphaTestReference));
	EXPECT_EQ(alphaTestReference, 0.5f);

	encoder.setFloat("alpha test reference", 0.9f);
	// Decoding the changed field updates the template's own material and keeps its uv units.
	const_cast<ShaderMaterialTemplate &>(*materialTemplate).decodeData(encoder);
	EXPECT_EQ(materialTemplate->getShaderMaterial().getAlphaTestReference(), 0.9f);
	EXPECT_EQ(uvsOf(materialTemplate->getShaderMaterial()), cms_twoUnits);
}

TEST_F(ShaderMaterialTemplateTest, aNameFormYieldsTheTemplateOfTheFileItNames)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	writeFile("material/alias.mat", makeReference("material/two.mat"), true);
	// A file holding only form "NAME" yields the very template of the file it names, so alias and
	// named are the same object.
	std::shared_ptr<ShaderMaterialTemplate const> const alias = fetch("material/alias.mat");
	std::shared_ptr<ShaderMaterialTemplate const> const named = fetch("material/two.mat");
	EXPECT_EQ(alias, named);
	EXPECT_EQ(named->getShaderMaterial().getAlphaTestReference(), 0.5f);

	// Reloading reads the file that holds the material, not the reference.
	writeFile("material/two.mat", makeMaterial(0.25f, {}));
	const_cast<ShaderMaterialTemplate &>(*alias).reloadAndNotify();
	EXPECT_EQ(named->getShaderMaterial().getAlphaTestReference(), 0.25f);
}

TEST_F(ShaderMaterialTemplateTest, anEmbeddedFormIsReadInPlace)
{
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	DataFileBuilder withMaterial;
	withMaterial.form("SSHT").form("MATL").form("0019").chunk("DATA").f32(0.125f).end().end().end().end();
	// A "MATL" form met inside another file is read at the reader's position. The template is
	// named after the enclosing file plus " <embedded from>".
	std::shared_ptr<DataFileReadInterface> const reader = open(withMaterial.toIff(), "shader/own.sht");
	reader->enterForm(makeTag("SSHT"));
	std::shared_ptr<ShaderMaterialTemplate const> const own = ShaderMaterialTemplateList::fetch(*reader);
	reader->exitForm();
	EXPECT_EQ(own->getShaderMaterial().getAlphaTestReference(), 0.125f);
	EXPECT_EQ(own->getName().getStdString(), "shader/own.sht <embedded from>");
	// Fetching that name goes through the file list and gives a different template, so the
	// embedded one cannot be found by its name.
	EXPECT_NE(own, fetch("shader/own.sht <embedded from>"));

	DataFileBuilder withReference;
	withReference.form("SSHT").form("NAME").chunk("DATA").str("material/two.mat").end().end().end();
	std::shared_ptr<DataFileReadInterface> const referenceReader = open(withReference.toXml(), "shader/shared.sht");
	referenceReader->enterForm(makeTag("SSHT"));
	// An embedded "NAME" form yields the shared template of the named file instead.
	EXPECT_EQ(ShaderMaterialTemplateList::fetch(*referenceReader), fetch("material/two.mat"));
	referenceReader->exitForm();
}

TEST_F(ShaderMaterialTemplateTest, aMissingFileGivesTheDefaultMaterialWithAWarning)
{
	std::shared_ptr<ShaderMaterialTemplate const> const missing = fetch("material/missing.mat");
	// The fallback is the template of "material/default.mat" and reports that file name.
	EXPECT_EQ(missing->getFileName(), CrcString("material/default.mat"));
	EXPECT_EQ(missing->getShaderMaterial().getAlphaTestReference(), 0.0f);
	EXPECT_EQ(missing->getShaderMaterial().getNumberOfUvScrollScales(), 0);
	EXPECT_TRUE(m_errors.hasWarningContaining("which does not exist, fetching default file resource material/default.mat"));
}

TEST_F(ShaderMaterialTemplateTest, unknownVersionsAndFormsAreFatal)
{
	writeFile("material/old.mat", makeMaterial(0.5f, {}, "0018"));
	// A version tag of "0018" is fatal, with the file name in brackets.
	EXPECT_FATAL(fetch("material/old.mat"), "[material/old.mat] unknown version tag 0018");

	DataFileBuilder other;
	other.form("SHDR").end();
	writeFile("material/other.mat", other);
	EXPECT_FATAL(fetch("material/other.mat"), "ShaderMaterialTemplateList: found file material/other.mat with unknown tag binding SHDR");
	// Read from a reader, the error names the reader's file, here open()'s default.
	EXPECT_FATAL(ShaderMaterialTemplateList::fetch(*open(other.toIff())), "ShaderMaterialTemplateList: found file shader/test.sht with unknown tag binding SHDR");
}

TEST_F(ShaderMaterialTemplateTest, aReferenceCycleIsAFormatErrorNamingTheFile)
{
	writeFile("material/self.mat", makeReference("material/self.mat"));
	writeFile("material/a.mat", makeReference("material/b.mat"), true);
	writeFile("material/b.mat", makeReference("material/a.mat"));
	struct Case
	{
		char const * name;
		char const * expected;
	};
	// For a -> b -> a, the message starts with b, the file whose reference closes the cycle, and
	// then lists the chain from the first fetch.
	Case const cases[] = {
		{"material/self.mat", "material/self.mat: material reference cycle through \"NAME\": material/self.mat -> material/self.mat"},
		{"material/a.mat", "material/b.mat: material reference cycle through \"NAME\": material/a.mat -> material/b.mat -> material/a.mat"},
	};
	for (Case const & c : cases)
	{
		std::string const message = formatErrorOf([&] { fetch(c.name); });
		EXPECT_NE(message.find(c.expected), std::string::npos) << message;
	}
	// The auto-fetch depth is back to 0 after the errors, so the nesting count unwinds when a
	// cycle throws.
	EXPECT_EQ(ResourceList::AutoFetch::getDepth(), 0);

	// A cycle entered from a shader's own reference ends the same way.
	std::string const message = formatErrorOf([&] { ShaderMaterialTemplateList::fetch(*open(makeReference("material/a.mat").toIff())); });
	EXPECT_NE(message.find("material/b.mat: material reference cycle through \"NAME\": material/a.mat -> material/b.mat -> material/a.mat"), std::string::npos) << message;

	// The list goes on working.
	writeFile("material/two.mat", makeMaterial(0.5f, cms_twoUnits));
	EXPECT_EQ(fetch("material/two.mat")->getShaderMaterial().getAlphaTestReference(), 0.5f);
}

TEST_F(ShaderMaterialTemplateTest, aDefaultThatRefersToAMissingFileEndsToo)
{
	writeFile("material/default.mat", makeReference("material/missing.mat"));
	// The missing file falls back to the default, which names the missing file, which falls back
	// to the default again. The chain ends as a reference cycle instead of recursing without end.
	std::string const message = formatErrorOf([&] { fetch("material/missing.mat"); });
	EXPECT_NE(message.find("material/default.mat: material reference cycle through \"NAME\": material/missing.mat -> material/missing.mat"), std::string::npos) << message;
}

TEST(ShaderMaterialTemplateList, isFatalUntilInstalledAndItsDefaultMustExist)
{
	ScopedThrowingErrorHandler errors;
	// Before installation, fetching by name, fetching by reader and installing the "MATL" kind are
	// each fatal.
	EXPECT_FATAL(ShaderMaterialTemplateList::fetch(CrcString("material/default.mat")), "not installed");
	EXPECT_FATAL(ShaderMaterialTemplateList::fetch(*open(makeMaterial(0.0f, {}).toIff())), "not installed");
	EXPECT_FATAL(ShaderMaterialTemplate::install(), "not installed");

	TestDataKit kit;
	kit.installEngine();
	ShaderMaterialTemplateList::install();
	ShaderMaterialTemplate::install();
	EXPECT_TRUE(ShaderMaterialTemplateList::isInstalled());
	EXPECT_NE(ShaderMaterialTemplateList::fetch(CrcString("material/default.mat")), nullptr);
	SetupSharedEngine::remove();
	EXPECT_FALSE(ShaderMaterialTemplateList::isInstalled());

	// With the default file removed, installing the list is fatal, because the list looks for its
	// fallback at install time.
	kit.removeFile("material/default.mat");
	kit.installEngine();
	EXPECT_FATAL(ShaderMaterialTemplateList::install(), "ShaderMaterialTemplateList: material/default.mat must exist as a fallback resource, but could not be found");
	SetupSharedEngine::remove();
}
