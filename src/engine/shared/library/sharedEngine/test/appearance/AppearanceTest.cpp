/*
 * Tests the Appearance base class and the shared form that appearance templates load, covering
 * extents, hardpoints, versions and encodings. It also covers the per-kind render and debugRender
 * switches, the order of debug drawing, and objects built from object templates. HookedTemplate is
 * bound under TAPP in place of the plain test kind and remembers the last CountedAppearance it
 * made. The template and that appearance both append to the appearance's hooks, so a test can see
 * whose debug hook ran and in what order. Debug drawing is driven by firing DebugRenderEvent at an
 * object in the world and is captured by a RecordingDebugRenderer.
 */
#include "AppearanceTestKit.h"

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/event/Event.h"
#include "shared/extent/Extent.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectTemplate.h"
#include "shared/object/ObjectTemplateList.h"

#include "testSupport/RecordingDebugRenderer.h"

#include <cfloat>
#include <memory>
#include <string>
#include <vector>

using namespace AppearanceTestKit;

namespace AppearanceTestNamespace
{
	// Fired at an object so its appearance debug-draws at the given transform.
	EventType<Transform const &> const s_debugRender("DebugRenderEvent");

	// The name given here is what load errors report, as in the version message.
	std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * const name = "appearance/shared.tap")
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// Hands out one (empty) primitive, so a test sees whether primitives were collected.
	class CountedAppearance : public PlainTestAppearance
	{
	public:
		using PlainTestAppearance::PlainTestAppearance;

		// A null entry is enough, since the tests only count entries.
		void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
		{
			primitives.push_back(std::shared_ptr<ShaderPrimitive>());
		}

		void debugDraw(Transform const &) const override
		{
			// Records that the appearance's own hook ran.
			hooks.push_back("appearance hook");
		}

		mutable std::vector<std::string> hooks;
	};

	// The test kind, whose appearances count and whose template notes its own hook in the
	// appearance's list.
	class HookedTemplate : public SharedFormTestAppearanceTemplate
	{
	public:
		using SharedFormTestAppearanceTemplate::SharedFormTestAppearanceTemplate;

		// Enters the TAPP form, lets the base load the shared form inside it, then exits.
		static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader)
		{
			std::shared_ptr<HookedTemplate> const appearanceTemplate = std::make_shared<HookedTemplate>(fileName);
			reader.enterForm(cms_tag);
			appearanceTemplate->load(reader);
			reader.exitForm();
			return appearanceTemplate;
		}

		std::shared_ptr<Appearance> createAppearance(Object * const owner) const override
		{
			std::shared_ptr<CountedAppearance> const appearance = std::allocate_shared<CountedAppearance>(Appearance::getAllocator(), owner, std::static_pointer_cast<AppearanceTemplate const>(shared_from_this()));
			// Only the most recent appearance is remembered; its hooks are where the template's
			// debugDraw writes.
			lastMade = appearance.get();
			return appearance;
		}

		void debugDraw(Transform const &) const override
		{
			// Before any appearance is made there is nowhere to record.
			if (lastMade)
				lastMade->hooks.push_back("template hook");
		}

		mutable CountedAppearance * lastMade = nullptr;
	};

	// The shared form in a "TAPP" file: a sphere render extent, a box collision extent, a
	// triangle occlusion extent and a hardpoint.
	std::string fullFile(DataFileBuilder & file)
	{
		file.form("TAPP");
		sharedFormHead(file);
		sphereExtent(file, Vector(0.0f, 1.0f, 0.0f), 2.0f);
		boxExtent(file, Vector(-1.0f, 0.0f, -1.0f), Vector(1.0f, 2.0f, 1.0f));
		triangleExtent(file);
		hardpointMap(file, "head", Vector(0.0f, 2.0f, 0.0f));
		file.end().end().end();
		// The builder is passed in so a caller can also encode the same tree as IFF2 or XML.
		return file.toIff();
	}

	size_t countPrimitives(Appearance const & appearance)
	{
		std::vector<std::shared_ptr<ShaderPrimitive>> primitives;
		// The count shows whether addShaderPrimitives reached fillShaderPrimitives, which adds
		// exactly one entry.
		appearance.addShaderPrimitives(primitives, false);
		return primitives.size();
	}

	class AppearanceBaseTest : public AppearanceTest
	{
	protected:
		// The engine, with the hooked kind bound under "TAPP" in place of the plain one.
		void installHooked(std::string const & configuration = std::string())
		{
			m_kit.installEngine(SetupSharedEngine::Data(), configuration);
			AppearanceTemplateList::assignBinding(SharedFormTestAppearanceTemplate::cms_tag, "TestAppearanceTemplate", "test", HookedTemplate::create);
		}

		std::shared_ptr<Object> makeObjectWith(char const * const fileName)
		{
			// The object owns the appearance, and adding it to the world makes it hear
			// debug-render events; each test removes it again.
			std::shared_ptr<Object> const object(new Object);
			object->setAppearance(AppearanceTemplateList::createAppearance(CrcString(fileName), object.get()));
			object->addToWorld();
			return object;
		}
	};
}

using namespace AppearanceTestNamespace;

TEST_F(AppearanceBaseTest, anAppearanceWithoutTemplateHasNoExtentsNorHardpointsAndAlwaysAddsItsPrimitives)
{
	// Render is off for the test kind, yet this appearance has no template, so it still adds its
	// primitive.
	install("[SharedEngine/AppearanceTemplateList/render]\nTestAppearanceTemplate=false\n");
	std::shared_ptr<Object> const object(new Object);
	// Made with an owner but no template.
	std::shared_ptr<CountedAppearance> const appearance = std::allocate_shared<CountedAppearance>(Appearance::getAllocator(), object.get());
	object->setAppearance(appearance);

	EXPECT_EQ(appearance->getRenderExtent(), nullptr);
	EXPECT_EQ(appearance->getCollisionExtent(), nullptr);
	EXPECT_EQ(appearance->getOcclusionExtent(), nullptr);
	EXPECT_EQ(appearance->getAppearanceTemplateName(), CrcString::empty);
	EXPECT_EQ(appearance->getOwner(), object.get());
	EXPECT_EQ(appearance->asSkeletalAppearance(), nullptr);
	EXPECT_TRUE(appearance->isCullable());
	Transform transform(Vector(7.0f, 0.0f, 0.0f));
	bool dynamic = true;
	// A failed lookup leaves both the transform and the dynamic flag untouched.
	EXPECT_FALSE(appearance->findHardpoint(CrcString("head"), transform, dynamic));
	EXPECT_EQ(transform.getPosition().x, 7.0f);
	EXPECT_TRUE(dynamic);
	std::vector<CrcString> names;
	appearance->getHardpointNames(names);
	EXPECT_TRUE(names.empty());
	EXPECT_EQ(countPrimitives(*appearance), 1u) << "no template, no switch";

	// Nothing to animate: the object is not altered for its sake.
	EXPECT_EQ(appearance->alter(0.5f), FLT_MAX);
	object->addToWorld();
	EXPECT_EQ(object->alter(0.5f), FLT_MAX);
	object->removeFromWorld();
}

TEST_F(AppearanceBaseTest, theBaseFindsTheTemplatesHardpointAsAStaticCopy)
{
	write("appearance/full.tap", [] { DataFileBuilder file; return fullFile(file); }());
	installHooked();
	std::shared_ptr<Object> const object = makeObjectWith("appearance/full.tap");
	std::shared_ptr<Appearance> const & appearance = object->getAppearance();
	ASSERT_NE(appearance, nullptr);

	Transform transform;
	bool dynamic = true;
	// The template's hardpoint comes back as a static one, copied into the caller's transform.
	ASSERT_TRUE(appearance->findHardpoint(CrcString("head"), transform, dynamic));
	EXPECT_EQ(transform.getPosition(), Vector(0.0f, 2.0f, 0.0f));
	EXPECT_FALSE(dynamic);
	Transform const * const held = appearance->getAppearanceTemplate()->findHardpoint(CrcString("head"));
	ASSERT_NE(held, nullptr);
	EXPECT_NE(&transform, held) << "a copy, not the template's own";

	// getHardpointNames appends, keeping what the vector already held.
	std::vector<CrcString> names(1, CrcString("kept"));
	appearance->getHardpointNames(names);
	ASSERT_EQ(names.size(), 2u);
	EXPECT_EQ(names[1].getStdString(), "head");
	EXPECT_EQ(appearance->getAppearanceTemplateName().getStdString(), "appearance/full.tap");
	object->removeFromWorld();
}

TEST_F(AppearanceBaseTest, theSharedFormLoadsTheSameFromIffIff2AndXml)
{
	install();
	// All three extents null and no hardpoint map.
	DataFileBuilder empty;
	empty.form("TAPP");
	sharedFormHead(empty);
	nullExtent(empty);
	nullExtent(empty);
	nullExtent(empty);
	empty.end().end().end();

	DataFileBuilder full;
	fullFile(full);

	for (int encoding = 0; encoding < 3; ++encoding)
	{
		// 0 is IFF, 1 is IFF2 and 2 is XML.
		auto const bytes = [encoding](DataFileBuilder const & file) { return encoding == 0 ? file.toIff() : encoding == 1 ? file.toIff2() : file.toXml(); };

		std::shared_ptr<AppearanceTemplate> const bare = SharedFormTestAppearanceTemplate::create(CrcString("appearance/bare.tap"), *open(bytes(empty)));
		EXPECT_EQ(bare->getRenderExtent(), nullptr) << encoding;
		EXPECT_EQ(bare->getCollisionExtent(), nullptr) << encoding;
		EXPECT_EQ(bare->getOcclusionExtent(), nullptr) << encoding;
		EXPECT_EQ(bare->getHardpointMap(), nullptr) << encoding;
		EXPECT_EQ(bare->findHardpoint(CrcString("head")), nullptr) << encoding;
		std::vector<CrcString> names;
		bare->getHardpointNames(names);
		EXPECT_TRUE(names.empty()) << encoding;
		bare->validate();

		std::shared_ptr<AppearanceTemplate> const loaded = SharedFormTestAppearanceTemplate::create(CrcString("appearance/full.tap"), *open(bytes(full)));
		ASSERT_NE(loaded->getRenderExtent(), nullptr) << encoding;
		EXPECT_EQ(loaded->getRenderExtent()->getSphere().getRadius(), 2.0f) << encoding;
		// The render sphere has centre (0,1,0) and radius 2, so its bounding box reaches (2,3,2).
		EXPECT_EQ(loaded->getRenderExtent()->getBoundingBox().getMax(), Vector(2.0f, 3.0f, 2.0f)) << encoding;
		ASSERT_NE(loaded->getCollisionExtent(), nullptr) << encoding;
		// The collision box keeps its given corner (1,2,1).
		EXPECT_EQ(loaded->getCollisionExtent()->getBoundingBox().getMax(), Vector(1.0f, 2.0f, 1.0f)) << encoding;
		ASSERT_NE(loaded->getOcclusionExtent(), nullptr) << encoding;
		EXPECT_NE(loaded->getOcclusionExtent()->asIndexedTriangleListExtent(), nullptr) << encoding;
		ASSERT_NE(loaded->findHardpoint(CrcString("head")), nullptr) << encoding;
		EXPECT_EQ(loaded->findHardpoint(CrcString("head"))->getPosition(), Vector(0.0f, 2.0f, 0.0f)) << encoding;
		EXPECT_EQ(loaded->getTag(), makeTag("TAPP"));
		EXPECT_EQ(loaded->asMeshAppearanceTemplate(), nullptr);
		EXPECT_EQ(loaded->asParticleAppearanceTemplate(), nullptr);
		loaded->validate();
	}
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(AppearanceBaseTest, anOcclusionExtentThatIsNoMeshWarnsAndAnotherVersionIsFatal)
{
	install();
	DataFileBuilder boxed;
	boxed.form("TAPP");
	sharedFormHead(boxed);
	nullExtent(boxed);
	nullExtent(boxed);
	boxExtent(boxed, Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f));
	boxed.end().end().end();
	// Loading a box occlusion extent is quiet; only validate warns.
	std::shared_ptr<AppearanceTemplate> const loaded = SharedFormTestAppearanceTemplate::create(CrcString("appearance/boxed.tap"), *open(boxed.toIff()));
	EXPECT_TRUE(m_errors.warnings().empty());
	loaded->validate();
	EXPECT_EQ(warningTexts(m_errors), std::vector<std::string>{"Occlusion extent found that is not a mesh (IndexedTriangleListExtent) extent"});
	EXPECT_NE(loaded->getOcclusionExtent(), nullptr) << "the template stays usable";

	DataFileBuilder later;
	later.form("TAPP");
	sharedFormHead(later, "0001");
	nullExtent(later);
	nullExtent(later);
	nullExtent(later);
	later.end().end().end();
	// Version 0001 is fatal, and the message names the file given to open and the form path where
	// the version was read.
	EXPECT_FATAL(SharedFormTestAppearanceTemplate::create(CrcString("appearance/later.tap"), *open(later.toIff(), "appearance/later.tap")),
		"[appearance/later.tap] unknown version tag 0001, path=[<form tag=\"TAPP\"><form tag=\"APPR\">]");
}

TEST_F(AppearanceBaseTest, aKindWhoseRenderSwitchIsOffExistsAndAltersButAddsNoPrimitives)
{
	write("appearance/full.tap", [] { DataFileBuilder file; return fullFile(file); }());
	installHooked("[SharedEngine/AppearanceTemplateList/render]\nTestAppearanceTemplate=false\n");
	EXPECT_FALSE(AppearanceTemplateList::isRenderEnabled(SharedFormTestAppearanceTemplate::cms_tag));
	EXPECT_TRUE(AppearanceTemplateList::isDebugRenderEnabled(SharedFormTestAppearanceTemplate::cms_tag));

	std::shared_ptr<Object> const object = makeObjectWith("appearance/full.tap");
	ASSERT_NE(object->getAppearance(), nullptr);
	EXPECT_EQ(object->getAppearance()->alter(0.25f), FLT_MAX);
	// With render off, no primitives are added.
	EXPECT_EQ(countPrimitives(*object->getAppearance()), 0u);

	// The switch is a debug flag: turned on, the kind draws again.
	setFlag("SharedEngine/AppearanceTemplateList/render/TestAppearanceTemplate", true);
	EXPECT_EQ(countPrimitives(*object->getAppearance()), 1u);
	object->removeFromWorld();
}

TEST_F(AppearanceBaseTest, debugDrawingDrawsTheExtentsInOrderThenTheHardpointsThenTheHooks)
{
	write("appearance/full.tap", [] { DataFileBuilder file; return fullFile(file); }());
	// Turns on drawing of the appearance sphere and of each extent.
	installHooked("[SharedEngine/Appearance]\nrenderAppearanceSphere=true\nrenderRenderExtent=true\nrenderCollisionExtent=true\nrenderOcclusionExtent=true\n");
	std::shared_ptr<RecordingDebugRenderer> const recorder = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(recorder);
	std::shared_ptr<Object> const object = makeObjectWith("appearance/full.tap");
	CountedAppearance const & appearance = static_cast<CountedAppearance const &>(*object->getAppearance());
	Transform const at(Vector(10.0f, 0.0f, 0.0f));

	s_debugRender.fire(*object, at);
	// Four calls in order: two spheres, the collision box drawn at the transform's position, then
	// the occlusion triangles.
	std::vector<std::string> const extents = {
		"sphere ff0000ff 1 (0 1 0) 2.000000",
		"sphere ffffffff 1 (0 1 0) 2.000000",
		"box ffffff00 1 (10 0 0) (-1 0 -1) (1 2 1)",
		"triangles ffff00ff 1 3 3",
	};
	EXPECT_EQ(recorder->calls, extents);
	// The template's hook runs before the appearance's.
	EXPECT_EQ(appearance.hooks, (std::vector<std::string>{"template hook", "appearance hook"}));

	// With debug drawing on, the hardpoints come after the extents and before the hooks.
	recorder->calls.clear();
	appearance.hooks.clear();
	// DebugDraw is on only for this firing; it adds the hardpoint's frame and label at (0,2,0)
	// moved by the transform's (10,0,0), that is (10,2,0).
	DebugDraw::setEnabled(true);
	s_debugRender.fire(*object, at);
	DebugDraw::setEnabled(false);
	std::vector<std::string> withHardpoints = extents;
	withHardpoints.push_back("frame ffffffff 1 (10 2 0) 0.100000");
	withHardpoints.push_back("text ffffff00 0 (10 2 0) [appearance] head (shared) 110");
	EXPECT_EQ(recorder->calls, withHardpoints);
	EXPECT_EQ(appearance.hooks, (std::vector<std::string>{"template hook", "appearance hook"}));

	// Out of the world the appearance no longer listens.
	object->removeFromWorld();
	recorder->calls.clear();
	appearance.hooks.clear();
	s_debugRender.fire(*object, at);
	EXPECT_TRUE(recorder->calls.empty());
	EXPECT_TRUE(appearance.hooks.empty());
	// Drops the recorder so later drawing goes nowhere.
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
}

TEST_F(AppearanceBaseTest, aKindWhoseDebugRenderSwitchIsOffDrawsNothingAtAll)
{
	write("appearance/full.tap", [] { DataFileBuilder file; return fullFile(file); }());
	// Every extent is asked for, yet the kind's debugRender switch is off.
	installHooked("[SharedEngine/Appearance]\nrenderAppearanceSphere=true\nrenderRenderExtent=true\nrenderCollisionExtent=true\nrenderOcclusionExtent=true\n"
		"[SharedEngine/AppearanceTemplateList/debugRender]\nTestAppearanceTemplate=false\n");
	EXPECT_TRUE(AppearanceTemplateList::isRenderEnabled(SharedFormTestAppearanceTemplate::cms_tag));
	EXPECT_FALSE(AppearanceTemplateList::isDebugRenderEnabled(SharedFormTestAppearanceTemplate::cms_tag));
	std::shared_ptr<RecordingDebugRenderer> const recorder = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(recorder);
	DebugDraw::setEnabled(true);
	std::shared_ptr<Object> const object = makeObjectWith("appearance/full.tap");
	CountedAppearance const & appearance = static_cast<CountedAppearance const &>(*object->getAppearance());

	// With debugRender off, neither extents, hardpoints nor either hook are drawn, even with
	// DebugDraw on.
	s_debugRender.fire(*object, Transform());
	DebugDraw::setEnabled(false);
	EXPECT_TRUE(recorder->calls.empty());
	EXPECT_TRUE(appearance.hooks.empty());
	EXPECT_EQ(countPrimitives(appearance), 1u) << "drawing itself is another switch";
	object->removeFromWorld();
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
}

TEST_F(AppearanceBaseTest, objectsGetTheirAppearanceThroughTheListAndItsRenderExtent)
{
	write("appearance/tall.tap", sphereFile(3.0f));
	write("appearance/tall.apt", redirectFile("appearance/tall.tap"));
	DataFileBuilder redirected;
	// An object template of form version 0003 whose APPR chunk holds the byte 1 and an appearance
	// name, here a redirect.
	redirected.form("OBJT").form("0003").chunk("APPR").i8(1).str("appearance/tall.apt").end().end().end();
	write("object/tall.obt", redirected.toIff());
	DataFileBuilder missing;
	// The same, naming an appearance file that does not exist.
	missing.form("OBJT").form("0003").chunk("APPR").i8(1).str("appearance/nowhere.apt").end().end().end();
	write("object/missing.obt", missing.toIff());
	install("[SharedEngine/Appearance]\nrenderAppearanceSphere=true\n");
	std::shared_ptr<RecordingDebugRenderer> const recorder = std::make_shared<RecordingDebugRenderer>();
	DebugRenderer::install(recorder);

	std::shared_ptr<Object> const tall = ObjectTemplateList::createObject(CrcString("object/tall.obt"));
	ASSERT_NE(tall->getAppearance(), nullptr);
	// Through the redirect, the appearance belongs to tall.tap, and the object's sphere comes from
	// its render extent with radius 3 and centre (0,1,0).
	EXPECT_EQ(tall->getAppearance()->getAppearanceTemplateName().getStdString(), "appearance/tall.tap");
	EXPECT_EQ(tall->getSphereRadius(), 3.0f);
	EXPECT_EQ(tall->getSphereCenter_o(), Vector(0.0f, 1.0f, 0.0f));

	std::shared_ptr<Object> const invisible = ObjectTemplateList::createObject(CrcString("object/missing.obt"));
	// With no default file the missing name gets a DEFA template, which makes no appearance, so
	// the object has none.
	EXPECT_EQ(invisible->getAppearance(), nullptr);
	EXPECT_TRUE(m_errors.hasWarningContaining("specifies appearance template appearance/nowhere.apt which does not exist, creating default appearance template"));
	invisible->addToWorld();
	// An object without an appearance draws nothing, even with sphere drawing on.
	s_debugRender.fire(*invisible, Transform());
	EXPECT_TRUE(recorder->calls.empty());
	invisible->removeFromWorld();
	DebugRenderer::install(std::shared_ptr<DebugRenderer::Implementation>());
}
