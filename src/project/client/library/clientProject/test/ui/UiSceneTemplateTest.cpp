/*
 * Tests the scene template read through UiSceneTemplateList::fetch: its eleven fields in file
 * order, save and encode/decode round trips, a fatal unknown version and a default for a missing
 * file. It also covers validate's warnings about hardpoints and controls, and positionCamera's
 * framing. Templates are written with the kit's Fields and makeTemplate, fetched by name, then
 * asked to place the fixture's camera or attach a child to an object. The camera cases check the
 * expected distance and offsets worked out from the screen size the fixture gives, 480 by 320 as
 * the aspect of 1.5 shows.
 */
#include "UiSceneTestKit.h"

#include "shared/data/DataEncoder.h"
#include "shared/math/Math.h"
#include "shared/object/Object.h"

#include "testSupport/DataFileBuilderWriter.h"

#include <cmath>

using namespace UiSceneTestKit;

namespace UiSceneTemplateTestNamespace
{
	// Joins all eleven fields in file order into one line. std::to_string prints six decimals, so
	// 45 becomes "45.000000", which the expected strings spell out.
	std::string describe(UiSceneTemplate const & t)
	{
		return std::to_string(t.getFieldOfView()) + " " + std::to_string(t.getNearPlane()) + " " + std::to_string(t.getFarPlane()) + " [" + t.getSceneObjectTemplateName().getStdString() + "|" + t.getSceneFocusHardpoint().getStdString() + "|" + t.getSceneCameraHardpoint().getStdString() + "] " + std::to_string(t.getSceneFocusRadius()) + " [" + t.getFocusPage().getStdString() + "|" + t.getFocusControl().getStdString() + "] " + std::to_string(t.getYawScale()) + " [" + t.getChildAttachmentTemplateName().getStdString() + "]";
	}

	// Every field differs from the default Fields, so a field dropped by reading, saving or
	// decoding shows up as a changed describe string.
	Fields fullFields()
	{
		Fields f;
		f.fieldOfView = 45.0f;
		f.nearPlane = 0.5f;
		f.farPlane = 250.0f;
		f.sceneObject = "object/ui/podium.obt";
		f.focusHardpoint = "focus";
		f.cameraHardpoint = "eye";
		f.focusRadius = 1.5f;
		f.focusPage = "ui/frame.uip";
		f.focusControl = "Frame";
		f.yawScale = 0.25f;
		f.childAttachment = "object/ui/glow.obt";
		return f;
	}

	void expectVector(Vector const & actual, Vector const & expected, char const * what)
	{
		EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
		EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
		EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
	}

	class UiSceneTemplateTest : public SceneFixture
	{
	};
}

using namespace UiSceneTemplateTestNamespace;

TEST_F(UiSceneTemplateTest, readsTheElevenFieldsInOrderAndASaveReadsBackEqual)
{
	std::shared_ptr<UiSceneTemplate const> const read = writeAndFetch("uiscene/full.ust", fullFields());
	EXPECT_EQ(describe(*read), "45.000000 0.500000 250.000000 [object/ui/podium.obt|focus|eye] 1.500000 [ui/frame.uip|Frame] 0.250000 [object/ui/glow.obt]");

	DataFileBuilderWriter writer;
	read->save(writer);
	// The save must rebuild the very bytes makeTemplate wrote, not just equal values.
	EXPECT_EQ(writer.getTree().toIff(), makeTemplate(fullFields()));
	m_kit.writeFile("uiscene/copy.ust", writer.getTree().toIff());
	EXPECT_EQ(describe(*UiSceneTemplateList::fetch(CrcString("uiscene/copy.ust"))), describe(*read));

	// The editor's round trip keeps every value.
	std::shared_ptr<UiSceneTemplate const> const other = writeAndFetch("uiscene/other.ust", Fields());
	DataEncoder encoder;
	read->encodeData(encoder);
	// fetch hands out const templates, so a cast is needed to decode into other, which began from
	// default Fields.
	std::const_pointer_cast<UiSceneTemplate>(other)->decodeData(encoder);
	EXPECT_EQ(describe(*other), describe(*read));
	EXPECT_TRUE(m_errors.warnings().empty());
}

TEST_F(UiSceneTemplateTest, anUnknownVersionIsFatalAndAMissingFileGivesTheDefault)
{
	m_kit.writeFile("uiscene/bad.ust", makeTemplate(Fields(), "0001"));
	// The message names the file and the unknown tag before the path.
	EXPECT_FATAL(UiSceneTemplateList::fetch(CrcString("uiscene/bad.ust")), "[uiscene/bad.ust] unknown version tag 0001, path=[");

	// A missing file still gives a template under the name asked for, but loaded from the default
	// file, with one warning.
	std::shared_ptr<UiSceneTemplate const> const missing = UiSceneTemplateList::fetch(CrcString("uiscene/none.ust"));
	EXPECT_EQ(missing->getName().getStdString(), "uiscene/none.ust");
	EXPECT_EQ(missing->getFileName().getStdString(), UiSceneTemplateList::cms_defaultFileName);
	EXPECT_EQ(m_errors.warnings().size(), 1u);

	UiSceneTemplateList::remove();
	EXPECT_FATAL(UiSceneTemplateList::fetch(CrcString("uiscene/none.ust")), "not installed");
}

TEST_F(UiSceneTemplateTest, validationWarnsForHardpointsWithoutOrMissingFromTheSceneAndAMissingControl)
{
	// The podium has a "focus" hardpoint and no "eye", and the page holds a control named "Frame".
	makeObjectTemplate("object/ui/podium.obt", {{"focus", Vector(0.0f, 1.0f, 0.0f)}});
	writeFramePage("ui/frame.uip", "Frame", 0, 0, 10, 10);

	// A camera hardpoint without a scene object is reported on its own.
	Fields noScene;
	noScene.cameraHardpoint = "eye";
	writeAndFetch("uiscene/noscene.ust", noScene)->validate();
	EXPECT_EQ(m_errors.countWarningsContaining("uiscene/noscene.ust: references scene hardpoints but has no scene"), 1u);

	// Here focus exists, eye does not and the control "Gone" is absent, so two more warnings are
	// raised and none for focus, three in all.
	Fields missing = fullFields();
	missing.focusControl = "Gone";
	writeAndFetch("uiscene/missing.ust", missing)->validate();
	EXPECT_EQ(m_errors.countWarningsContaining("uiscene/missing.ust: references missing scene camera hardpoint 'eye' in 'object/ui/podium.obt'"), 1u);
	EXPECT_EQ(m_errors.countWarningsContaining("focus hardpoint"), 0u);
	EXPECT_EQ(m_errors.countWarningsContaining("uiscene/missing.ust: references focus ui control 'Gone' on page 'ui/frame.uip' which could not be found"), 1u);
	EXPECT_EQ(m_errors.warnings().size(), 3u);

	// Dropping the camera hardpoint leaves only things that exist, so the count stays at 3.
	Fields good = fullFields();
	good.cameraHardpoint = "";
	writeAndFetch("uiscene/good.ust", good)->validate();
	EXPECT_EQ(m_errors.warnings().size(), 3u);
}

TEST_F(UiSceneTemplateTest, withoutASceneObjectTheCameraLooksAlongTheYawedForwardAxisPulledBack)
{
	Fields fields;
	fields.fieldOfView = 50.0f;
	fields.nearPlane = 0.25f;
	fields.farPlane = 40.0f;
	fields.focusRadius = 2.0f;
	std::shared_ptr<UiSceneTemplate const> const sceneTemplate = writeAndFetch("uiscene/bare.ust", fields);
	float const yaw = 0.5f;
	sceneTemplate->positionCamera(*m_camera, nullptr, yaw);

	EXPECT_NEAR(m_camera->getHorizontalFieldOfView(), Math::degreesToRadians(50.0f), 1e-5f);
	EXPECT_NEAR(m_camera->getAspectRatio(), 1.5f, 1e-5f);
	EXPECT_FLOAT_EQ(m_camera->getNearPlane(), 0.25f);
	EXPECT_FLOAT_EQ(m_camera->getFarPlane(), 40.0f);

	// The whole screen: A over the height divided by the width, B = C = 0.
	float const distance = 2.0f / std::tan(Math::degreesToRadians(25.0f) * 320.0f / 480.0f);
	Vector const forward(std::sin(yaw), 0.0f, std::cos(yaw));
	Transform const & placed = m_camera->getTransform_o2p();
	expectVector(placed.getAxisK(), forward, "forward");
	expectVector(placed.getPosition(), forward * -distance, "position");
}

TEST_F(UiSceneTemplateTest, theCameraFramesTheFocusFromTheCameraHardpointsSideInsideTheControl)
{
	// The eye sits 3 along +x from the focus at height 1, so the camera looks down -x.
	makeObjectTemplate("object/ui/podium.obt", {{"focus", Vector(0.0f, 1.0f, 0.0f)}, {"eye", Vector(3.0f, 1.0f, 0.0f)}});
	writeFramePage("ui/centre.uip", "Frame", 140, 60, 200, 200);
	writeFramePage("ui/corner.uip", "Frame", 0, 0, 120, 100);
	std::shared_ptr<Object> const podium = ObjectTemplateList::createObject(CrcString("object/ui/podium.obt"));
	float const h = Math::degreesToRadians(30.0f);

	struct Case
	{
		char const * page;
		char const * control;
		float a;
		float b;
		float c;
	};
	// For the corner control (0,0,120,100) the centre is (60,50). Against the screen centre
	// (240,160) that is 180 and 110 pixels away, doubled to 360 and 220 for B and C. A uses the
	// control's height, 100.
	Case const cases[] = {
		// Symmetric about the centre: B = 0, and C = 0 since y0 + y1 = H.
		{"ui/centre.uip", "Frame", std::tan(h * 200.0f / 480.0f), 0.0f, 0.0f},
		{"ui/corner.uip", "Frame", std::tan(h * 100.0f / 480.0f), std::tan(h * 360.0f / 480.0f), std::tan(h * 220.0f / 480.0f)},
		// A control missing from its page frames against the whole screen.
		{"ui/corner.uip", "Gone", std::tan(h * 320.0f / 480.0f), 0.0f, 0.0f},
	};
	for (Case const & c : cases)
	{
		SCOPED_TRACE(std::string(c.page) + " " + c.control);
		Fields fields;
		fields.sceneObject = "object/ui/podium.obt";
		fields.focusHardpoint = "focus";
		fields.cameraHardpoint = "eye";
		fields.focusPage = c.page;
		fields.focusControl = c.control;
		std::string const name = std::string("uiscene/") + c.page + c.control + ".ust";
		writeAndFetch(name, fields)->positionCamera(*m_camera, podium, 0.0f);

		// Looking from +x towards the focus: forward is -x, right is +z, up is +y.
		float const distance = 1.0f / c.a;
		Transform const & placed = m_camera->getTransform_o2p();
		expectVector(placed.getAxisK(), Vector(-1.0f, 0.0f, 0.0f), "forward");
		// The camera backs off 1/A from the focus and shifts by B and C times that distance across
		// and up, so the focus lands inside the control.
		expectVector(placed.getPosition(), Vector(distance, 1.0f + c.c * distance, c.b * distance), "position");
	}
}

TEST_F(UiSceneTemplateTest, theChildAttachmentIsAddedOnlyWhenNamed)
{
	writeObjectTemplate("object/ui/avatar.obt");
	writeObjectTemplate("object/ui/glow.obt");
	Fields fields;
	std::shared_ptr<Object> const character = ObjectTemplateList::createObject(CrcString("object/ui/avatar.obt"));
	// A template that names no child attachment adds nothing and accepts a null object without a
	// warning.
	writeAndFetch("uiscene/plain.ust", fields)->attachChildAttachment(character);
	writeAndFetch("uiscene/plain.ust", fields)->attachChildAttachment(nullptr);
	EXPECT_EQ(character->getNumberOfChildObjects(), 0);

	fields.childAttachment = "object/ui/glow.obt";
	writeAndFetch("uiscene/glow.ust", fields)->attachChildAttachment(character);
	ASSERT_EQ(character->getNumberOfChildObjects(), 1);
	EXPECT_EQ(character->getChildObject(0)->getObjectTemplateName().getStdString(), "object/ui/glow.obt");
	EXPECT_TRUE(m_errors.warnings().empty());
}
