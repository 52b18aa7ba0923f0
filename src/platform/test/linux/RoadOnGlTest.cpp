// The main road drawn with the GL renderer on the surfaceless context, and the world's first
// frame read back.
#include "RoadTestFixture.h"

#include "opengl_ff/OpenGl_FF.h"
#include "shared/inventory/ClientInventoryProperty.h"
#include "shared/ui/scene/UiScene.h"
#include "shared/window/ClientDebugWindow.h"
#include "shared/window/SelectCharacterWindow.h"
#include "shared/window/lobby/LobbyMainWindow.h"
#include "shared/appearance/MeshAppearance.h"
#include "shared/graphics/GraphicsWorldCamera.h"
#include "shared/graphics/Camera.h"
#include "shared/graphics/Font.h"
#include "shared/graphics/FontList.h"
#include "shared/userInterface/ButtonUiControl.h"
#include "shared/userInterface/UiButton.h"
#include "shared/userInterface/UiButtonStyle.h"
#include "shared/userInterface/UiParameterInterface.h"
#include "shared/userInterface/UiText.h"
#include "shared/userInterface/UiTextStyleTable.h"
#include "shared/appearance/CompositeAppearance.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/core/GameSettings.h"
#include "shared/core/Os.h"
#include "shared/math/Math.h"
#include "shared/message/ChatMessages.h"
#include "shared/object/ObjectTemplate.h"

#include "clientTestSupport/FrustumProjection.h"
#include "clientTestSupport/SurfacelessGl.h"
#include "starterDataKit/DungeonKitFiles.h"
#include "starterDataKit/UserInterfaceKitFiles.h"
#include "starterDataKit/WornEquipmentKitFiles.h"

#include <cmath>
#include <optional>

using namespace RoadTestNamespace;

namespace RoadOnGlTestNamespace
{
	// A dungeon the file system knows, so that the zone setup places the game camera as the
	// kit's camera table says; its template is the kit's empty default one.
	char const * const cms_dungeonName = "dungeon/road.dng";

	// The account has a character and enters the world, in the dungeon.
	bool enterDungeon(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, true)};
		for (ZoneFrame const & frame : playerFrames(wireTypeId(cms_dungeonName)))
			frames.push_back(frame);
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	// The account has a character and stays out of the world: the lobby opens.
	bool enterLobby(TestZoneServer & zone)
	{
		std::vector<ZoneFrame> frames{ZoneFrames::characterList(1, ZoneFrames::makeId(0x20), {ZoneFrames::CharacterEntry{ZoneFrames::makeId(0x20), wireTypeId(cs_playerTemplate), "Wayfarer", 3, 0}}), ZoneFrames::loginSuccess(false, false)};
		for (ZoneFrame const & frame : playerFrames())
			frames.push_back(frame);
		return zone.getPeer().sendBytes(TestZoneServer::encode(frames));
	}

	int const cms_width = 480;
	int const cms_height = 320;
	Rgb const cms_clear{0, 0, 0};


	Vector centreOf(SampleKitFiles::Box const & box)
	{
		return Vector((box.min[0] + box.max[0]) * 0.5f, (box.min[1] + box.max[1]) * 0.5f, (box.min[2] + box.max[2]) * 0.5f);
	}

	// A box of the kit placed by an object's frame, its centre and the rectangle its corners cover.
	struct PlacedBox
	{
		Vector centre_w;
		std::vector<Vector> corners_w;
		Rgb colour;
	};

	// The sample character's boxes at the player's position (no rotation): the body on the root
	// at the player's origin; the arm on the shoulder, which the idle turns a quarter turn about
	// z (+x to +y) at its bind position, or held out along +x in the bind pose.
	struct CharacterBoxes
	{
		PlacedBox body;
		PlacedBox raisedArm;
		PlacedBox boundArm;
		// What the head's hardpoint shows: the bare head (the prop's yellow box) or the helmet
		// (its blue one); its spot is low in the box, below the name tag's anchor.
		PlacedBox head;
	};

	CharacterBoxes characterBoxes(Vector const & player_w)
	{
		using namespace SampleKitFiles;
		Transform const root_w(player_w);
		Vector const shoulder_w = player_w + vectorOf(cms_shoulderPosition);
		CharacterBoxes boxes;
		boxes.body = {root_w.rotateTranslate_l2p(centreOf(cms_bodyBox)), FrustumProjection::boxCorners(root_w, Vector(cms_bodyBox.min[0], cms_bodyBox.min[1], cms_bodyBox.min[2]), Vector(cms_bodyBox.max[0], cms_bodyBox.max[1], cms_bodyBox.max[2])), rgbOfArgb(cms_bodyBox.color)};
		// Raised: the arm's x runs up, its y runs towards -x.
		Vector const armCentre = centreOf(cms_armBox);
		boxes.raisedArm.centre_w = shoulder_w + Vector(-armCentre.y, armCentre.x, armCentre.z);
		boxes.raisedArm.corners_w = FrustumProjection::boxCorners(Transform(shoulder_w), Vector(-cms_armBox.max[1], cms_armBox.min[0], cms_armBox.min[2]), Vector(-cms_armBox.min[1], cms_armBox.max[0], cms_armBox.max[2]));
		boxes.raisedArm.colour = rgbOfArgb(cms_armBox.color);
		boxes.boundArm.centre_w = shoulder_w + armCentre;
		boxes.boundArm.corners_w = FrustumProjection::boxCorners(Transform(shoulder_w), Vector(cms_armBox.min[0], cms_armBox.min[1], cms_armBox.min[2]), Vector(cms_armBox.max[0], cms_armBox.max[1], cms_armBox.max[2]));
		boxes.boundArm.colour = rgbOfArgb(cms_armBox.color);
		Vector const head_w = player_w + vectorOf(cms_headHardpointPosition);
		boxes.head.centre_w = head_w + Vector(0.0f, cms_propYellowBox.min[1] * 0.6f, 0.0f);
		boxes.head.corners_w = FrustumProjection::boxCorners(Transform(head_w), Vector(cms_propYellowBox.min[0], cms_propYellowBox.min[1], cms_propYellowBox.min[2]), Vector(cms_propYellowBox.max[0], cms_propYellowBox.max[1], cms_propYellowBox.max[2]));
		boxes.head.colour = rgbOfArgb(cms_propYellowBox.color);
		return boxes;
	}

	// The patched idle's shoulder: a quarter turn about z the other way (quaternion x, y, z, w).
	float const cms_loweredShoulderRotation[4] = {0.0f, 0.0f, -0.70710678f, 0.70710678f};

	// The arm a patched idle lowers, at the player's position (no rotation): the shoulder turned
	// a quarter turn about z the other way (+x to -y), so that the arm's x runs down and its y
	// runs towards +x. Where the patched run's first world frame shows green.
	PlacedBox loweredArm(Vector const & player_w)
	{
		using namespace SampleKitFiles;
		Vector const shoulder_w = player_w + vectorOf(cms_shoulderPosition);
		Vector const armCentre = centreOf(cms_armBox);
		return {shoulder_w + Vector(armCentre.y, -armCentre.x, armCentre.z), FrustumProjection::boxCorners(Transform(shoulder_w), Vector(cms_armBox.min[1], -cms_armBox.max[0], cms_armBox.min[2]), Vector(cms_armBox.max[1], -cms_armBox.min[0], cms_armBox.max[2])), rgbOfArgb(cms_armBox.color)};
	}

	// The prop's two children where the composite's entries put them, at the prop's position.
	std::vector<PlacedBox> propBoxes(Vector const & prop_w)
	{
		using namespace SampleKitFiles;
		std::vector<PlacedBox> boxes;
		for (auto const & [box, position] : {std::pair<Box const &, float const (&)[3]>{cms_propBlueBox, cms_propBluePosition}, std::pair<Box const &, float const (&)[3]>{cms_propYellowBox, cms_propYellowPosition}})
		{
			Transform const child_w(prop_w + vectorOf(position));
			boxes.push_back({child_w.rotateTranslate_l2p(centreOf(box)), FrustumProjection::boxCorners(child_w, Vector(box.min[0], box.min[1], box.min[2]), Vector(box.max[0], box.max[1], box.max[2])), rgbOfArgb(box.color)});
		}
		return boxes;
	}

	// A colour tinted by the kit's glow, channel by channel.
	Rgb tinted(Rgb const & colour)
	{
		float const (&m)[4] = SampleKitFiles::cms_glowMultiplier;
		auto const channel = [](uint8 const value, float const factor) { return static_cast<uint8>(std::lround(value * factor)); };
		return Rgb{channel(colour.red, m[1]), channel(colour.green, m[2]), channel(colour.blue, m[3])};
	}

	// Where the prop's sparks may be seen: the box around the sphere they are born in, grown
	// by how far they travel in their life and by their size.
	std::vector<Vector> sparksCorners(Vector const & prop_w)
	{
		using namespace SampleKitFiles;
		float const reach = cms_sparksRadius + cms_sparksSpeed * cms_sparksLifetime + cms_sparksSize;
		Vector const centre = prop_w + vectorOf(cms_sparksCenter);
		return FrustumProjection::boxCorners(Transform(centre), Vector(-reach, -reach, -reach), Vector(reach, reach, reach));
	}

	// Whether the object's meshes draw tinted: the colour that the glow's multiplier gave them.
	bool drawsTinted(Appearance const * const appearance)
	{
		if (auto const * const mesh = dynamic_cast<MeshAppearance const *>(appearance))
		{
			for (std::shared_ptr<ShaderPrimitive> const & primitive : mesh->getPrimitives())
				if (primitive->getColor() != FloatArgb(1.0f, 1.0f, 1.0f, 1.0f))
					return true;
		}
		else if (auto const * const composite = dynamic_cast<CompositeAppearance const *>(appearance))
		{
			for (auto const & child : composite->getChildren())
				if (drawsTinted(child.get()))
					return true;
		}
		return false;
	}

	PixelRect pixelsOf(IntRectangle const & rectangle)
	{
		return PixelRect{rectangle.getX0(), rectangle.getY0(), rectangle.getX1() - rectangle.getX0(), rectangle.getY1() - rectangle.getY0()};
	}

	// A control of a page as its first frame drew it: a button's label in pixels, from its text
	// style's font, centred on the button and grown by a few pixels for the drop shadow, the
	// glyphs' overhang and the rounding of the centre.
	struct ControlSeen
	{
		std::string name;
		PixelRect rectangle;
		bool visible = false;
		bool button = false;
		PixelRect label{0, 0, 0, 0};
	};

	int const cms_labelMargin = 3;

	ControlSeen seeControl(UiControl const & control, UiParameterInterface & parameters)
	{
		ControlSeen seen;
		seen.name = control.getName().getStdString();
		seen.rectangle = pixelsOf(control.getPageRectangle());
		seen.visible = control.isVisible(parameters, std::string());
		auto const * const buttonControl = dynamic_cast<ButtonUiControl const *>(&control);
		if (!buttonControl)
			return seen;
		seen.button = true;
		UiButton const & button = *buttonControl->getButton();
		std::string const text = button.getText()->getText(parameters, std::string());
		std::shared_ptr<Font> const & font = UiTextStyleTable::getFont(button.getStyle()->getTextStyleName());
		int const width = font ? font->getTextWidth(text.c_str()) : 0;
		int const height = font ? font->getLineHeight() : 0;
		int const centreX = seen.rectangle.x + seen.rectangle.width / 2;
		int const centreY = seen.rectangle.y + seen.rectangle.height / 2;
		seen.label = PixelRect{centreX - width / 2 - cms_labelMargin, centreY - height / 2 - cms_labelMargin, width + 2 * cms_labelMargin + 1, height + 2 * cms_labelMargin + 1};
		return seen;
	}

	class RoadOnGlTest : public RoadTest
	{
	protected:
		// The account window's first frame, read back at the start of the frame after it, with
		// what it drew of every control of the page.
		void readBackTheAccountWindowsFirstFrame(RoadDriver & road)
		{
			road.run("AccountWindow", [this](Window & window) {
				if (OpenGl_FF::getInstance() != nullptr)
					m_accountPicture = readBackPicture(cms_width, cms_height);
				std::shared_ptr<UiPage> const & page = static_cast<GameWindow &>(window).getPage();
				if (!page)
					return;
				UiParameterInterface & parameters = dynamic_cast<UiParameterInterface &>(window);
				for (std::shared_ptr<UiControl> const & control : page->getControls())
					m_controls.push_back(seeControl(*control, parameters));
			}, [frames = 0](Window &) mutable { return ++frames == 2; });
		}

		std::optional<Picture> m_accountPicture;
		std::vector<ControlSeen> m_controls;

		// The world's first frame with the player in it, read back at the start of the next
		// frame before it draws, with the camera's frustum and the objects' positions then.
		void readBackTheWorldsFirstFrame(RoadDriver & road)
		{
			signIn(road);
			chooseSecondCluster(road, m_clusters);
			road.run("ClientGameServerWindow", [](Window &) {}, [](Window & window) { return static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer() != nullptr; });
			road.run("ClientGameServerWindow", [this](Window & window) {
				for (Window const * other = WindowManager::getTopWindow(); other; other = other->getNext())
					m_loadWindowLeft = m_loadWindowLeft || std::string(other->getName()) == "LoadWindow";
				m_drewWithGl = OpenGl_FF::getInstance() != nullptr;
				if (m_drewWithGl)
					m_picture = readBackPicture(cms_width, cms_height);
				std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
				if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
					m_view = FrustumProjection::of(*camera->getFrustum());
				if (std::shared_ptr<Object> const & player = session->getPlayer())
					m_player_w = player->getPosition_w();
				DynamicData::ObjectsById const & objects = session->getObjectsById();
				if (auto const prop = objects.find(cs_propId); prop != objects.end())
					m_prop_w = prop->second->getPosition_w();
				if (auto const prop = objects.find(cs_propId); prop != objects.end())
					m_tintedInFirstFrame = drawsTinted(prop->second->getAppearance().get());
			});
		}

		// Then the clock runs on a tenth of a second a frame until the prop's glow has played
		// half a second; that frame is read back.
		void readBackTheGlowingFrame(RoadDriver & road)
		{
			road.run("ClientGameServerWindow", [this](Window &) {
				if (OpenGl_FF::getInstance() != nullptr)
					m_glowPicture = readBackPicture(cms_width, cms_height);
			}, [this](Window & window) {
				std::shared_ptr<ClientEffectObject const> const glow = findGlow(*static_cast<ClientGameServerWindow &>(window).getSession());
				if (glow && glow->getCurrentTime() >= 0.5f)
				{
					m_glowTime = glow->getCurrentTime();
					return true;
				}
				m_clock.advanceSeconds(0.1);
				return false;
			}, 100);
		}

		// What the character shows: red at the body's centre, green at the raised arm's centre
		// and the bare head's yellow (the spots filled over the picture the test expects, whose
		// clear-colour check leaves the character's boxes out) ...
		static void expectTheCharacter(ExpectedPicture & expected, FrustumProjection const & view, Vector const & player_w)
		{
			CharacterBoxes const boxes = characterBoxes(player_w);
			for (PlacedBox const * const box : {&boxes.body, &boxes.raisedArm, &boxes.head})
			{
				std::optional<PixelRect> const spot = spotAt(view, box->centre_w);
				ASSERT_TRUE(spot.has_value());
				expected.fill(*spot, box->colour);
			}
		}

		// ... and not green where the bind pose holds the arm out.
		static ::testing::AssertionResult theArmIsNotHeldOut(Picture const & picture, FrustumProjection const & view, Vector const & player_w)
		{
			PlacedBox const bound = characterBoxes(player_w).boundArm;
			std::optional<PixelRect> const pixel = view.projectToPixel(bound.centre_w);
			if (!pixel)
				return ::testing::AssertionFailure() << "the arm's bind-pose centre is behind the camera";
			if (isWithinOneStep(picture.at(pixel->x, pixel->y), bound.colour))
				return ::testing::AssertionFailure() << "the arm's colour where the bind pose holds it, at (" << pixel->x << ", " << pixel->y << ")";
			return ::testing::AssertionSuccess();
		}

		// What a later frame of the world shows, read back at the start of the frame after it.
		struct WorldFrame
		{
			std::optional<Picture> picture;
			std::optional<FrustumProjection> view;
			Vector camera_w;
			Vector player_w;
			float yaw = 0.0f;
			float zoom = 0.0f;
			// Whether the kit's glow had tinted the prop when the frame was drawn.
			bool propTinted = false;
		};

		static void seeTheWorld(Window & window, WorldFrame & seen)
		{
			if (OpenGl_FF::getInstance() != nullptr)
				seen.picture = readBackPicture(cms_width, cms_height);
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
			{
				seen.view = FrustumProjection::of(*camera->getFrustum());
				seen.camera_w = camera->getPosition_w();
			}
			if (std::shared_ptr<Object> const & player = session->getPlayer())
				seen.player_w = player->getPosition_w();
			DynamicData::ObjectsById const & objects = session->getObjectsById();
			if (auto const prop = objects.find(cs_propId); prop != objects.end())
				seen.propTinted = drawsTinted(prop->second->getAppearance().get());
			seen.yaw = session->getCameraYaw();
			seen.zoom = session->getCameraDistance(static_cast<uint32>(session->getCameraZoneType()));
		}

		// The main road into the dungeon: the world's first frame, then the input the script
		// gives, then the frame a few frames on.
		void runTheDungeonRoadWithInput(std::function<void(ClientGameServerWindow &, uint32)> const & input)
		{
			m_renderer = "opengl_ff";
			m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
			TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
			m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
			ServerScript login(m_server, &m_patch, m_zone, &enterDungeon);
			RoadDriver road(m_input, m_errors);
			readBackTheWorldsFirstFrame(road);
			road.run("ClientGameServerWindow", [this, &road, input](Window & window) {
				seeTheWorld(window, m_before);
				input(static_cast<ClientGameServerWindow &>(window), road.getFrame());
			});
			road.run("ClientGameServerWindow", [this](Window & window) { seeTheWorld(window, m_after); }, [frames = 0](Window &) mutable { return ++frames == 8; });
			EXPECT_EQ(runRoad(road, web.getPort()), 0);
			login.thread.join();
			web.finish();
			ASSERT_TRUE(road.isFinished());
		}

		// The red pixels of the character's body, over the whole picture.
		static int countBody(Picture const & picture)
		{
			return countOfColour(picture, PixelRect{0, 0, cms_width, cms_height}, rgbOfArgb(SampleKitFiles::cms_bodyBox.color));
		}

		WorldFrame m_before;
		WorldFrame m_after;
		std::vector<std::pair<std::string, int32>> m_clusters;
		bool m_drewWithGl = false;
		// Whether the loading window was still on the stack under the world view.
		bool m_loadWindowLeft = false;
		std::optional<Picture> m_picture;
		std::optional<FrustumProjection> m_view;
		Vector m_player_w;
		std::optional<Vector> m_prop_w;
		// Whether the glow had tinted the prop when the frame was drawn.
		bool m_tintedInFirstFrame = false;
		std::optional<Picture> m_glowPicture;
		float m_glowTime = 0.0f;
	};
}

using namespace RoadOnGlTestNamespace;

TEST_F(RoadOnGlTest, theMainRoadDrawnWithGlShowsTheCharacterPosedAndThePropInTheWorldsFirstFrameWhereTheGameCameraPlacesThem)
{
	m_renderer = "opengl_ff";
	m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
	ServerScript login(m_server, &m_patch, m_zone, &enterDungeon);
	RoadDriver road(m_input, m_errors);
	readBackTheAccountWindowsFirstFrame(road);
	readBackTheWorldsFirstFrame(road);
	readBackTheGlowingFrame(road);

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.patched);
	ASSERT_TRUE(m_drewWithGl);

	// The account window's first frame: every button shown fills its rectangle with the kit's
	// button picture, its upper half in the lighter colour and its lower half in the darker,
	// under its caption, which still shows in its text style's white; the texts lie within
	// their rectangles; the clear colour is everywhere else.
	ASSERT_TRUE(m_accountPicture.has_value());
	ExpectedPicture page(cms_clear);
	Rgb const upper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	Rgb const lower = rgbOfArgb(UserInterfaceKitFiles::cms_buttonLowerColor);
	bool loginShown = false;
	for (ControlSeen const & control : m_controls)
	{
		if (!control.button)
		{
			page.ignore(control.rectangle);
			continue;
		}
		if (!control.visible)
			continue;
		loginShown = loginShown || control.name == "Login";
		PixelRect const & r = control.rectangle;
		page.fill(PixelRect{r.x, r.y, r.width, r.height / 2}, upper);
		page.fill(PixelRect{r.x, r.y + r.height / 2, r.width, r.height - r.height / 2}, lower);
		page.ignore(control.label);
		EXPECT_LT(control.label.width, r.width) << control.name;
		EXPECT_GT(countOfColour(*m_accountPicture, control.label, Rgb{255, 255, 255}), 0) << control.name;
	}
	EXPECT_TRUE(loginShown);
	EXPECT_TRUE(comparePictures(*m_accountPicture, page));
	// The world's frame is drawn after the loading page is gone.
	EXPECT_FALSE(m_loadWindowLeft);
	ASSERT_TRUE(m_picture.has_value());
	ASSERT_TRUE(m_view.has_value());
	EXPECT_EQ(m_view->viewportWidth, cms_width);
	EXPECT_EQ(m_view->viewportHeight, cms_height);
	// Where the zone put them.
	EXPECT_EQ(m_player_w, Vector::zero);
	ASSERT_TRUE(m_prop_w.has_value());
	Vector const prop_w = vectorOf(cs_propPosition);
	EXPECT_EQ(*m_prop_w, prop_w);

	// The clear colour outside every box's rectangle and the sparks' region, red and green at
	// the character's body and raised arm, blue and yellow at the prop's children's centres
	// (tinted when the glow had already played).
	CharacterBoxes const character = characterBoxes(Vector::zero);
	std::vector<PlacedBox> const prop = propBoxes(prop_w);
	std::optional<PixelRect> const sparks = m_view->projectBounds(sparksCorners(prop_w), 2);
	ASSERT_TRUE(sparks.has_value());
	auto const expectWorld = [&](bool const glowing) {
		ExpectedPicture expected(cms_clear);
		for (PlacedBox const * const box : {&character.body, &character.raisedArm, &character.head, &prop[0], &prop[1]})
		{
			std::optional<PixelRect> const bounds = m_view->projectBounds(box->corners_w, 2);
			EXPECT_TRUE(bounds.has_value());
			if (bounds)
				expected.ignore(*bounds);
		}
		expected.ignore(*sparks);
		expected.ignore(kitJoystickKnobArea(cms_height));
		// The player's name tag: its text above the anchor, two units over the character.
		std::optional<PixelRect> const nameTag = m_view->projectToPixel(m_player_w + Vector(0.0f, 2.0f, 0.0f));
		EXPECT_TRUE(nameTag.has_value());
		if (nameTag)
			expected.ignore(PixelRect{nameTag->x - 60, nameTag->y - 30, 121, 34});
		for (PlacedBox const & child : prop)
		{
			std::optional<PixelRect> const spot = spotAt(*m_view, child.centre_w);
			EXPECT_TRUE(spot.has_value());
			if (!spot)
				continue;
			EXPECT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + spot->width <= cms_width && spot->y + spot->height <= cms_height) << spot->x << ", " << spot->y;
			expected.fill(*spot, glowing ? tinted(child.colour) : child.colour);
		}
		expectTheCharacter(expected, *m_view, m_player_w);
		return expected;
	};
	EXPECT_TRUE(comparePictures(*m_picture, expectWorld(m_tintedInFirstFrame)));
	EXPECT_TRUE(theArmIsNotHeldOut(*m_picture, *m_view, m_player_w));

	// Half a second into the glow (the camera has not moved): both boxes tinted, and sparks of
	// their colour within their region and nowhere else.
	ASSERT_TRUE(m_glowPicture.has_value());
	EXPECT_GE(m_glowTime, 0.5f);
	EXPECT_LT(m_glowTime, SampleKitFiles::cms_glowEnd);
	EXPECT_TRUE(comparePictures(*m_glowPicture, expectWorld(true)));
	Rgb const spark = rgbOfArgb(SampleKitFiles::cms_sparksColor);
	int const inside = countOfColour(*m_glowPicture, *sparks, spark);
	EXPECT_GT(inside, 0);
	EXPECT_EQ(countOfColour(*m_glowPicture, PixelRect{0, 0, cms_width, cms_height}, spark), inside);
}

// Laid out as an install: the kit's idle lives in an installed directory searched below a pak
// the patch delivers into Caches; after the patch and the reset the world's first frame shows
// the pak's idle, the arm hanging down.
TEST_F(RoadOnGlTest, aPatchedIdleInCachesLowersTheCharactersArmInTheWorldsFirstFrame)
{
	m_renderer = "opengl_ff";
	m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
	std::string pakBytes;
	m_arguments = layOutAsAnInstall(m_kit, m_patch, SampleKitFiles::makeCharacterIdle(cms_loweredShoulderRotation), pakBytes);
	m_arguments.insert(m_arguments.begin(), {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)});

	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, &m_patch, m_zone, &enterDungeon, cs_patchPakName, pakBytes, patchPartRequests(pakBytes));
	RoadDriver road(m_input, m_errors);
	readBackTheWorldsFirstFrame(road);
	// The working directory's copy goes once the start-up has checked the kit.
	ClientApplication::Hooks hooks;
	bool moved = false;
	hooks.launched = [this, &moved] { moved = m_kit.removeFile(SampleKitFiles::cms_characterIdleName); };
	EXPECT_EQ(runRoad(road, web.getPort(), hooks), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(moved);
	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.patched);
	EXPECT_EQ(m_patch.getRequestedFiles(), std::vector<std::string>{cs_patchPakName});
	ASSERT_TRUE(m_drewWithGl);
	ASSERT_TRUE(m_picture.has_value());
	ASSERT_TRUE(m_view.has_value());
	// Green at the lowered arm's centre (only that spot compared) and not at the raised one's.
	PlacedBox const arm = loweredArm(m_player_w);
	std::optional<PixelRect> const spot = spotAt(*m_view, arm.centre_w);
	ASSERT_TRUE(spot.has_value());
	ExpectedPicture expected(cms_clear);
	expected.ignore(PixelRect{0, 0, cms_width, cms_height});
	expected.fill(*spot, arm.colour);
	EXPECT_TRUE(comparePictures(*m_picture, expected));
	std::optional<PixelRect> const raised = m_view->projectToPixel(characterBoxes(m_player_w).raisedArm.centre_w);
	ASSERT_TRUE(raised.has_value());
	EXPECT_FALSE(isWithinOneStep(m_picture->at(raised->x, raised->y), arm.colour));
}

// With the overlay's flag set in the configuration, the account window's first frame shows the
// memory read-out in the top-left corner: eight lines of white text outlined in black, over
// the page, whose clear colour is left around the letters; the page's controls are still drawn.
TEST_F(RoadOnGlTest, theOverlaysFlagFromTheConfigurationDrawsTheMemoryReadOutOverTheAccountWindowsFirstFrame)
{
	m_renderer = "opengl_ff";
	m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height), "[ClientProject/ClientDebugWindow]", "render=true"};
	RoadDriver road(m_input, m_errors);
	int lineHeight = 0;
	std::vector<std::string> lines;
	readBackTheAccountWindowsFirstFrame(road);
	road.run("AccountWindow", [&](Window &) {
		Window const * const top = WindowManager::getTopWindow();
		ASSERT_TRUE(top);
		ASSERT_STREQ(top->getName(), "ClientDebugWindow");
		lines = static_cast<ClientDebugWindow const &>(*top).getDrawCommand().getLines();
		lineHeight = FontList::getDefaultFont() ? FontList::getDefaultFont()->getLineHeight() : 0;
	});

	EXPECT_EQ(runRoad(road, LoopbackServer::findRefusingPort()), 0);
	ASSERT_TRUE(road.isFinished());
	// Read back only when drawn with GL.
	ASSERT_TRUE(m_accountPicture.has_value());
	ASSERT_EQ(lines.size(), 8u);
	EXPECT_EQ(lines[0].rfind("Current Bytes=", 0), 0u) << lines[0];
	ASSERT_GT(lineHeight, 0);

	// Every line holds white letters at the left edge; nothing but greys between the white and
	// the black of the outline and the clear colour lies there.
	for (int line = 0; line < 8; ++line)
	{
		PixelRect const band{0, line * lineHeight, 60, lineHeight};
		EXPECT_GT(countOfColour(*m_accountPicture, band, Rgb{255, 255, 255}), 0) << line;
		for (int y = band.y; y < band.y + band.height; ++y)
			for (int x = band.x; x < band.x + band.width; ++x)
			{
				Rgb const pixel = m_accountPicture->at(x, y);
				// Within the framebuffer's steps of green.
				EXPECT_TRUE(std::abs(pixel.red - pixel.green) <= 24 && pixel.red == pixel.blue) << x << ", " << y << " = " << int(pixel.red) << " " << int(pixel.green) << " " << int(pixel.blue);
			}
	}
	// The page's buttons are still drawn beneath.
	bool buttonDrawn = false;
	for (ControlSeen const & control : m_controls)
		if (control.button && control.visible)
			buttonDrawn = buttonDrawn || countOfColour(*m_accountPicture, control.rectangle, rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor)) > 0;
	EXPECT_TRUE(buttonDrawn);
}

// The character selection draws its scene, the page, then the character: where the character
// stands over the kit's panel, the picture shows the character, and the panel around it.
TEST_F(RoadOnGlTest, theCharacterSelectionDrawsTheCharacterOverThePagesPanel)
{
	m_renderer = "opengl_ff";
	m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	ServerScript login(m_server, nullptr, m_zone, &enterLobby);
	RoadDriver road(m_input, m_errors);
	signIn(road);
	chooseSecondCluster(road, m_clusters);
	road.run("LobbyMainWindow", [](Window & window) { static_cast<LobbyMainWindow &>(window).processUiEvent(CrcString("lobby|SelectCharacter"), 0.0f); }, [](Window & window) {
		return static_cast<LobbyMainWindow &>(window).getSession()->getPlayer() != nullptr;
	});
	std::optional<Picture> picture;
	std::optional<FrustumProjection> view;
	std::optional<Vector> copy_w;
	std::optional<PixelRect> stage;
	// Read back at the start of the frame after the first one that drew the copy.
	road.run("SelectCharacterWindow", [&](Window & window) {
		if (OpenGl_FF::getInstance() != nullptr)
			picture = readBackPicture(cms_width, cms_height);
		UiScene & scene = static_cast<SelectCharacterWindow &>(window).getScene();
		if (auto const * const camera = dynamic_cast<Camera const *>(&scene.getFocusCamera()))
			view = FrustumProjection::of(*camera->getFrustum());
		if (std::shared_ptr<Object> const & copy = scene.getFocusCopy())
			copy_w = copy->getPosition_w();
		std::shared_ptr<UiPage> const & page = static_cast<GameWindow &>(window).getPage();
		if (std::shared_ptr<UiControl> const panel = page ? page->findControl(CrcString("Stage")) : std::shared_ptr<UiControl>())
			stage = pixelsOf(panel->getPageRectangle());
	}, [frames = 0](Window & window) mutable {
		return static_cast<SelectCharacterWindow &>(window).getScene().getFocusCopy() != nullptr && ++frames == 2;
	});

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();

	ASSERT_TRUE(road.isFinished());
	ASSERT_TRUE(picture.has_value());
	ASSERT_TRUE(view.has_value());
	ASSERT_TRUE(copy_w.has_value());
	ASSERT_TRUE(stage.has_value());
	// The body's centre lies on the panel; there the body's red shows, not the panel.
	PlacedBox const body = characterBoxes(*copy_w).body;
	std::optional<PixelRect> const spot = spotAt(*view, body.centre_w);
	ASSERT_TRUE(spot.has_value());
	EXPECT_TRUE(spot->x >= stage->x && spot->y >= stage->y && spot->x + spot->width <= stage->x + stage->width && spot->y + spot->height <= stage->y + stage->height)
		<< "body at " << spot->x << ", " << spot->y << "; panel " << stage->x << ", " << stage->y << " " << stage->width << "x" << stage->height;
	EXPECT_EQ(countOfColour(*picture, *spot, body.colour), spot->width * spot->height);
	// The panel shows its picture beside the character: its upper colour near its top corners.
	Rgb const upper = rgbOfArgb(UserInterfaceKitFiles::cms_buttonUpperColor);
	EXPECT_EQ(countOfColour(*picture, PixelRect{stage->x + 2, stage->y + 2, 5, 5}, upper), 25);
	EXPECT_EQ(countOfColour(*picture, PixelRect{stage->x + stage->width - 7, stage->y + 2, 5, 5}, upper), 25);
}

// A one-finger drag across the world turns the game camera by the camera entry's degrees per
// pixel; the next frames show the prop where the turned camera projects it.
TEST_F(RoadOnGlTest, aCameraRotateDragTurnsTheCameraAndThePropIsDrawnWhereTheTurnedCameraProjectsIt)
{
	// Past the tap threshold to classify the drag as a rotation, then 100 pixels to the right
	// (the kit's entry turns 0.3 degrees per pixel), away from the joystick in the lower left.
	float const x = cms_width * 0.5f;
	float const y = cms_height * 0.25f;
	float const dragged = 100.0f;
	bool outsideTheJoystick = false;
	runTheDungeonRoadWithInput([&](ClientGameServerWindow & window, uint32 const frame) {
		Vector2d const centre = window.getStaticData()->getJoystickCenter();
		outsideTheJoystick = (Vector2d(x, y) - centre).magnitude() > window.getStaticData()->getJoystickOuterRadius();
		float const classify = std::floor(Os::getScreenDpi() * 0.125f) + 10.0f;
		m_input.touches(frame + 1, ScriptedInput::H_began, {{1, x, y, InputSink::TP_began}});
		m_input.touches(frame + 2, ScriptedInput::H_moved, {{1, x + classify, y, InputSink::TP_moved}});
		m_input.touches(frame + 3, ScriptedInput::H_moved, {{1, x + classify + dragged, y, InputSink::TP_moved}});
		m_input.touches(frame + 4, ScriptedInput::H_ended, {{1, x + classify + dragged, y, InputSink::TP_ended}});
	});
	ASSERT_FALSE(HasFatalFailure());
	EXPECT_TRUE(outsideTheJoystick);
	ASSERT_TRUE(m_after.picture.has_value());
	ASSERT_TRUE(m_before.view.has_value());
	ASSERT_TRUE(m_after.view.has_value());
	EXPECT_NEAR(Math::wrapAngle(m_after.yaw - m_before.yaw), Math::degreesToRadians(dragged * 0.3f), 0.001f);

	// Blue and yellow (tinted while the prop's glow plays) at the prop's children where the
	// turned camera puts them, which is not where the first frame had them.
	std::vector<PlacedBox> const prop = propBoxes(vectorOf(cs_propPosition));
	ExpectedPicture expected(cms_clear);
	expected.ignore(PixelRect{0, 0, cms_width, cms_height});
	for (PlacedBox const & child : prop)
	{
		std::optional<PixelRect> const before = m_before.view->projectToPixel(child.centre_w);
		std::optional<PixelRect> const spot = spotAt(*m_after.view, child.centre_w);
		ASSERT_TRUE(before.has_value());
		ASSERT_TRUE(spot.has_value());
		EXPECT_TRUE(spot->x >= 0 && spot->y >= 0 && spot->x + spot->width <= cms_width && spot->y + spot->height <= cms_height) << spot->x << ", " << spot->y;
		EXPECT_GT(std::abs(spot->x + 2 - before->x), 20) << spot->x << " against " << before->x;
		expected.fill(*spot, m_after.propTinted ? tinted(child.colour) : child.colour);
	}
	EXPECT_TRUE(comparePictures(*m_after.picture, expected));
}

// A wheel notch up is a pinch of +20: at the kit's 0.05 per unit the camera stands one unit
// farther back (12 to 13, within 6 to 20) and the character is drawn smaller.
TEST_F(RoadOnGlTest, aWheelNotchUpZoomsTheCameraOneUnitOutAndTheCharacterIsDrawnSmaller)
{
	runTheDungeonRoadWithInput([this](ClientGameServerWindow &, uint32 const frame) { m_input.wheelStep(frame + 1, 1); });
	ASSERT_FALSE(HasFatalFailure());
	ASSERT_TRUE(m_before.picture.has_value());
	ASSERT_TRUE(m_after.picture.has_value());
	EXPECT_FLOAT_EQ(m_before.zoom, 12.0f);
	EXPECT_FLOAT_EQ(m_after.zoom, 13.0f);
	// The camera looks at a point one unit above the player, from the zoom's distance.
	Vector const focusBefore = m_before.player_w + Vector(0.0f, 1.0f, 0.0f);
	Vector const focusAfter = m_after.player_w + Vector(0.0f, 1.0f, 0.0f);
	EXPECT_NEAR((m_after.camera_w - focusAfter).magnitude() - (m_before.camera_w - focusBefore).magnitude(), 1.0f, 0.001f);
	int const bodyBefore = countBody(*m_before.picture);
	int const bodyAfter = countBody(*m_after.picture);
	EXPECT_GT(bodyBefore, 0);
	EXPECT_GT(bodyAfter, 0);
	EXPECT_LT(bodyAfter, bodyBefore);
}

namespace RoadOnGlTestNamespace
{
	// The character option named like the helmet's equipment slot, which hides what it holds.
	uint32_t const cms_headOption = wireTypeId(WornEquipmentKitFiles::cms_headSlotName);
	unsigned char const cms_helmetId = 0x51;

	ZoneFrame itemFrame(char const * const wireName, std::string const & rest)
	{
		return ZoneFrame{wireName, WireBuilder().u32(cs_playerId).raw(ZoneFrames::makeId(cms_helmetId)).raw(rest).bytes()};
	}

	// The player enters the dungeon wearing the sample helmet (given, then equipped); at each of
	// the client's two markers (a chat line) the head's option is set, to 1 and back to 0.
	bool enterDungeonHelmeted(TestZoneServer & zone)
	{
		uint32_t const helmet = wireTypeId(WornEquipmentKitFiles::cms_helmetItemName);
		if (!enterDungeon(zone) || !zone.getPeer().sendBytes(TestZoneServer::encode({itemFrame("ItemCreate", WireBuilder().u32(helmet).u32(0).str("").bytes()), itemFrame("ItemEquip", WireBuilder().u32(helmet).bytes())})))
			return false;
		auto const idle = [] {};
		for (uint32_t const value : {1u, 0u})
		{
			WireFrame frame;
			bool marked = false;
			for (int frames = 0; !marked && frames < 200 && zone.receiveFrame(frame, idle); ++frames)
				marked = frame.type == wireTypeId("ChatFromClient");
			if (!marked || !zone.send(ZoneFrame{"SetCharacterOption", WireBuilder().u32(cs_playerId).u32(cms_headOption).u32(value).bytes()}))
				return false;
		}
		return true;
	}

	// What the player wore in one frame: its worn wearables' object templates at their
	// hardpoints, and the frame drawn.
	struct WornFrame
	{
		std::vector<std::string> worn;
		std::optional<Picture> picture;
		std::optional<FrustumProjection> view;
		Vector player_w;
	};

	std::vector<std::string> wornBy(Object & player)
	{
		std::vector<std::string> worn;
		if (ClientInventoryProperty const * const inventory = ClientInventoryProperty::find(player))
			for (auto const & [key, child] : inventory->getWorn())
				worn.push_back(key.objectTemplate->getName().getStdString() + "@" + key.hardpointName.getStdString() + (child->getParent().get() == &player ? "" : " detached"));
		return worn;
	}

	std::string const cms_helmetWorn = std::string(WornEquipmentKitFiles::cms_helmetObjectTemplateName) + "@" + SampleKitFiles::cms_headHardpointName;
	std::string const cms_headWorn = std::string(WornEquipmentKitFiles::cms_headObjectTemplateName) + "@" + SampleKitFiles::cms_headHardpointName;
}

// The zone equips the sample helmet on the player: the character shows the helmet at its head
// and no bare head. The head's option hides the helmet (the bare head shows) and, set back,
// shows it again; each frame drawn with GL shows the expected wearable's colour at the head.
TEST_F(RoadOnGlTest, theZonesHelmetShowsOnTheCharacterAndTheHeadsOptionHidesItAndShowsItAgain)
{
	m_renderer = "opengl_ff";
	m_arguments = {"--size", std::to_string(cms_width) + "x" + std::to_string(cms_height)};
	TestHttpResponder web({{"/quillmarch/62020/status.txt", cs_status}, {"/quillmarch/62020/blurb.txt", cs_blurb}, {"/quillmarch/62020/news.txt", cs_news}}, 3);
	m_kit.writeFile(cms_dungeonName, DungeonKitFiles::makeDefaultDungeon());
	ServerScript login(m_server, nullptr, m_zone, &enterDungeonHelmeted);
	RoadDriver road(m_input, m_errors);
	signIn(road);
	chooseSecondCluster(road, m_clusters);
	WornFrame frames[3];
	std::string const expected[3] = {cms_helmetWorn, cms_headWorn, cms_helmetWorn};
	for (int step = 0; step < 3; ++step)
	{
		// Until the wearable is worn, a tenth of a second a frame; the frame after it is read back.
		road.run("ClientGameServerWindow", [](Window &) {}, [this, wanted = expected[step]](Window & window) {
			std::shared_ptr<Object> const & player = static_cast<ClientGameServerWindow &>(window).getSession()->getPlayer();
			m_clock.advanceSeconds(0.1);
			return player && wornBy(*player) == std::vector<std::string>{wanted};
		}, 200);
		road.run("ClientGameServerWindow", [&frame = frames[step], last = step == 2](Window & window) {
			std::shared_ptr<DynamicData> const & session = static_cast<ClientGameServerWindow &>(window).getSession();
			if (OpenGl_FF::getInstance() != nullptr)
				frame.picture = readBackPicture(cms_width, cms_height);
			if (auto const * const camera = dynamic_cast<Camera const *>(session->getCamera().get()))
				frame.view = FrustumProjection::of(*camera->getFrustum());
			if (std::shared_ptr<Object> const & player = session->getPlayer())
			{
				frame.worn = wornBy(*player);
				frame.player_w = player->getPosition_w();
			}
			if (!last)
				session->getZoneConnection()->send(ChatFromClientMessage("marker"));
		}, [frames = 0](Window &) mutable { return ++frames == 2; });
	}

	EXPECT_EQ(runRoad(road, web.getPort()), 0);
	login.thread.join();
	web.finish();
	ASSERT_TRUE(road.isFinished());
	EXPECT_TRUE(login.zoneRoadDone);

	Rgb const helmetBlue = rgbOfArgb(SampleKitFiles::cms_propBlueBox.color);
	Rgb const headYellow = rgbOfArgb(SampleKitFiles::cms_propYellowBox.color);
	for (int step = 0; step < 3; ++step)
	{
		SCOPED_TRACE(step);
		WornFrame const & frame = frames[step];
		// One wearable at the head's hardpoint: the helmet, the bare head while the option
		// hides it, the helmet again.
		EXPECT_EQ(frame.worn, std::vector<std::string>{expected[step]});
		ASSERT_TRUE(frame.picture.has_value());
		ASSERT_TRUE(frame.view.has_value());
		PlacedBox const head = characterBoxes(frame.player_w).head;
		std::optional<PixelRect> const spot = spotAt(*frame.view, head.centre_w);
		std::optional<PixelRect> const bounds = frame.view->projectBounds(head.corners_w, 0);
		ASSERT_TRUE(spot.has_value());
		ASSERT_TRUE(bounds.has_value());
		bool const helmeted = step != 1;
		ExpectedPicture picture(cms_clear);
		picture.ignore(PixelRect{0, 0, cms_width, cms_height}).fill(*spot, helmeted ? helmetBlue : headYellow);
		EXPECT_TRUE(comparePictures(*frame.picture, picture));
		// Nothing of the other wearable's colour anywhere at the head.
		EXPECT_EQ(countOfColour(*frame.picture, *bounds, helmeted ? headYellow : helmetBlue), 0);
	}
}
