// The object-state, presentation, motion and AI handlers end to end: frames written by hand by
// the test zone server reach a live session model through its zone connection, and each row
// names every event the handlers then fire on the objects and the session, in order, and every
// call they make to the client effects and the AI and motion properties. The session model
// hears its events before the test's log does, so what it fires in answer comes first.
#include "shared/math/Transform.h"
#include "shared/math/Vector.h"
#include "shared/math/Vector2d.h"
#include "shared/message/MotionMessages.h"

#include <cstdio>
#include <deque>
#include <string>

// Found by argument-dependent lookup from the kit's event lines.
inline std::string text(Vector2d const & value)
{
	char buffer[64];
	snprintf(buffer, sizeof(buffer), "(%g %g)", static_cast<double>(value.x), static_cast<double>(value.y));
	return buffer;
}

inline std::string text(Vector const & value)
{
	char buffer[96];
	snprintf(buffer, sizeof(buffer), "(%g %g %g)", static_cast<double>(value.x), static_cast<double>(value.y), static_cast<double>(value.z));
	return buffer;
}

// The same as the ability handlers' test's: an inline function is one function in the program.
inline std::string text(Transform const & value)
{
	char buffer[32];
	snprintf(buffer, sizeof(buffer), " heading %.3f", static_cast<double>(value.getAxisK().theta()));
	return "at " + text(value.getPosition()) + buffer;
}

inline std::string text(std::deque<Vector2d> const & path)
{
	std::string result = "[";
	for (size_t i = 0; i < path.size(); ++i)
		result += (i ? "," : "") + text(path[i]);
	return result + "]";
}

inline std::string text(MoveToMessage const & message)
{
	return std::to_string(message.getObjectId()) + " to " + std::to_string(message.getValue()) + "/" + message.getName().getStdString() + " " + text(message.getTransform());
}

#include "PlayerHandlersTestKit.h"

#include "shared/game/BarkAndAiLevelEvents.h"
#include "shared/game/SessionCollaborators.h"
#include "shared/motion/ClientMotionProperty.h"
#include "shared/motion/ClientMotionPropertyTemplate.h"

#include "shared/ai/AiBehaviorProperty.h"
#include "shared/ai/AiBehaviorPropertyTemplate.h"
#include "shared/ai/ClientAiBehaviorProperty.h"
#include "shared/ai/ClientAiBehaviorPropertyTemplate.h"
#include "shared/ai/ClientAiPropertyTemplate.h"
#include "shared/core/SharedGameConfig.h"
#include "testSupport/AbilityEffectFile.h"

#include "shared/animation/AddAnimationStateModifierEvent.h"
#include "shared/animation/RemoveAnimationStateModifierEvent.h"
#include "shared/graphics/DebugDrawable.h"
#include "shared/graphics/DebugLine3d.h"
#include "shared/motion/MotionEvents.h"
#include "shared/motion/MotionPropertyTemplate.h"
#include "shared/object/ObjectNotification.h"
#include "shared/player/ObjectStateEvents.h"

#include "clientTestSupport/ClientEffectFiles.h"
#include "clientTestSupport/UiPageTestKit.h"
#include "clientTestSupport/NullClientData.h"
#include "clientTestSupport/RecordingClientEffectKinds.h"

using namespace PlayerHandlersTestKitNamespace;

namespace ObjectMotionAiHandlersTestNamespace
{
	using namespace ZoneFrames;

	uint16 const cms_halfOne = 0x3C00;
	uint16 const cms_halfMinusTwo = 0xC000;

	// A line as its kind writes it: tag, colour, start, end, depth tested.
	std::string lineDrawable(float const endX)
	{
		return WireBuilder().raw("LINE").u32(0xFF00FF00u).f32(0.0f).f32(0.0f).f32(0.0f).f32(endX).f32(0.0f).f32(0.0f).u8(1).bytes();
	}

	// The client's behaviour template made without a file: the kit's form holds no AIBP fields.
	std::shared_ptr<PropertyTemplate> createAiBehaviorTemplate(CrcString const & fileName, DataFileReadInterface & reader)
	{
		reader.enterForm(makeTag("AIBP"));
		reader.enterChunk(makeTag("DATA"));
		reader.readInt32();
		reader.exitChunk();
		reader.exitForm();
		return std::make_shared<ClientAiBehaviorPropertyTemplate>(fileName);
	}

	// A data source that logs each effect made through it as it enters the world: its
	// template, its particle target and where it stands.
	class EffectLoggingData : public NullClientData, public ObjectNotification
	{
	public:
		explicit EffectLoggingData(std::vector<std::string> & log) : m_log(log) {}

		void addObject(std::shared_ptr<Object> const & object) override
		{
			NullClientData::addObject(object);
			object->addNotification(this, false);
		}

		void addedToWorld(std::shared_ptr<Object> const & object) override
		{
			std::shared_ptr<ClientEffectObject> const effect = std::static_pointer_cast<ClientEffectObject>(object);
			m_log.push_back("effect(" + effect->getObjectTemplateName().getStdString() + "," + text(effect->getParticleTargetObject()) + "," + text(effect->getTransform_o2w()) + ")");
		}

	private:
		std::vector<std::string> & m_log;
	};

	// The combat fixture's objects (9 the player, 10 another character, 11 a creature without
	// AI behaviour or motion properties) and a brute (20) with both; object 10 answers
	// "GetClientDataInterfaceQuery" with the fixture's data source, object 11 with none. The
	// client effects are real, with the recording kinds, and so is the brute's motion property;
	// the AI behaviour property is the client's.
	class ObjectMotionAiHandlersFixture : public PlayerHandlersFixture
	{
	protected:
		void SetUp() override
		{
			DataFileBuilder motion;
			motion.form("CMOT").chunk("0001").f32(4.0f).f32(180.0f).f32(0.5f).end().end();
			m_data.writeFile("property/motion/brute.mpc", motion.toIff());
			m_data.writeFile("object/brute.obt", SessionTestKitNamespace::objectTemplateFile({"AIBP", "property/motion/brute.mpc"}));
			ClientEffectFiles::Effect effect;
			effect.tracks = {{"t", {{"m", 0.0f, 1.0f}}}};
			m_data.writeFile("clienteffect/spark.cef", ClientEffectFiles::makeFile(effect).toIff());
			effect.oncePerSession = true;
			m_data.writeFile("clienteffect/once.cef", ClientEffectFiles::makeFile(effect).toIff());
			m_data.writeFile("bark/hello.brk", "bark");
			// The creatures' pages, blank: the kit's have controls, whose factory these tests do
			// not install.
			DataFileBuilder blank;
			UiPageTestKit::openPage(blank, 480, 320, "");
			UiPageTestKit::closePage(blank);
			for (char const * const page : {ClientAiPropertyTemplate::cms_overheadPageName, ClientAiPropertyTemplate::cms_targetPageName, ClientAiBehaviorPropertyTemplate::cms_engagedPageName})
				m_data.writeFile(page, blank.toXml());
			// The shared configuration's leash effect, which a template without a file holds.
			m_data.writeFile(SharedGameConfig::getLeashAbilityEffect().getStdString(), AbilityEffectFile().tree().toIff());
			PlayerHandlersFixture::SetUp();
			PropertyTemplateList::assignBinding(makeTag("AIBP"), "AiBehaviorProperty", nullptr, createAiBehaviorTemplate, false);
			RecordingClientEffectKinds::installClientEffects();
			MotionPropertyTemplate::install();
			ClientMotionPropertyTemplate::install();
			makeObjects();
			// Not through add(): the brute's AI behaviour property answers its own health and
			// level queries.
			std::shared_ptr<Object> const brute = fireCreate(20, "object/brute.obt");
			ASSERT_TRUE(brute);
			m_objects.push_back(brute);
			listenTo(*brute, "20");
			for (std::shared_ptr<Object> const & object : m_objects)
				listenMore(*object, std::to_string(object->getNetworkId()));
			listenMore(*m_session, "session");
			// The session gave its objects their client data property and its own source: object 10
			// gets this fixture's instead, object 11 none.
			ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_objects[1], m_clientData);
			ClientDataProperty::getSetClientDataInterfaceEvent().fire(*m_objects[2], nullptr);
		}

		void TearDown() override
		{
			for (std::shared_ptr<Object> const & effect : m_clientData->added)
				if (effect->isInWorld())
					effect->removeFromWorld();
			m_clientData->added.clear();
			PlayerHandlersFixture::TearDown();
		}

		void listenMore(EventContextOwner & owner, std::string const & label)
		{
			std::vector<std::unique_ptr<Listener>> & to = m_listeners;
			to.push_back(listen(SetTeamEvent::get(), "SetTeamEvent", owner, label, m_log));
			to.push_back(listen(SetBusyEvent::get(), "SetBusyEvent", owner, label, m_log));
			to.push_back(listen(SetInvulnerableEvent::get(), "SetInvulnerableEvent", owner, label, m_log));
			to.push_back(listen(AddAnimationStateModifierEvent::get(), "AddAnimationStateModifierEvent", owner, label, m_log));
			to.push_back(listen(RemoveAnimationStateModifierEvent::get(), "RemoveAnimationStateModifierEvent", owner, label, m_log));
			to.push_back(listen(CutsceneEvent::get(), "CutsceneEvent", owner, label, m_log));
			to.push_back(listen(BarkEvent::get(), "BarkEvent", owner, label, m_log));
			to.push_back(listen(ReceivedMotionEvent::get(), "ReceivedMotionEvent", owner, label, m_log));
			to.push_back(listen(ReceivedMoveToEvent::get(), "ReceivedMoveToEvent", owner, label, m_log));
			to.push_back(listen(SetMotionPathEvent::get(), "SetMotionPathEvent", owner, label, m_log));
			to.push_back(listen(ClientMoveToEvent::get(), "ClientMoveToEvent", owner, label, m_log));
			to.push_back(listen(FreezeEvent::get(), "FreezeEvent", owner, label, m_log));
			to.push_back(listen(SetExternalVelocityEvent::get(), "SetExternalVelocityEvent", owner, label, m_log));
			to.push_back(listen(SetSpeedMultiplierEvent::get(), "SetSpeedMultiplierEvent", owner, label, m_log));
			to.push_back(listen(AddExternalVelocityEvent::get(), "AddExternalVelocityEvent", owner, label, m_log));
			to.push_back(listen(UpdateAiLevelEvent::get(), "UpdateAiLevelEvent", owner, label, m_log));
		}

		// The brute's drawables as "line to (x y z)", "?" for another kind.
		std::string debugDrawables()
		{
			ClientAiBehaviorProperty const * const property = dynamic_cast<ClientAiBehaviorProperty const *>(AiBehaviorProperty::find(*m_model->getObjectById(20)));
			if (!property)
				return "no property";
			std::string line;
			for (std::shared_ptr<DebugDrawable> const & drawable : property->getDebugDrawables())
			{
				DebugLine3d const * const lineDrawable = dynamic_cast<DebugLine3d const *>(drawable.get());
				line += (line.empty() ? "" : ",") + (lineDrawable ? "line to " + text(lineDrawable->getEnd()) : std::string("?"));
			}
			return line;
		}

		std::shared_ptr<EffectLoggingData> const m_clientData = std::make_shared<EffectLoggingData>(m_log);
	};
}

using namespace ObjectMotionAiHandlersTestNamespace;

// ======================================================================

TEST_F(ObjectMotionAiHandlersFixture, objectStateAndPresentationReachTheirObjectsAndTheSession)
{
	uint32 const unknown = 77;
	uint32 const spark = wireTypeId("clienteffect/spark.cef");
	std::vector<Row> const rows = {
		{"a team", {setTeam(10, "Red"), setTeam(unknown, "Blue")}, {"10:SetTeamEvent(Red)"}},
		{"busy and invulnerable ignore their last field", {objectFlag("SetBusy", 9, 1, 0xFFFFFFFFu), objectFlag("SetInvulnerable", 11, 2, 7), objectFlag("SetBusy", unknown, 1, 0)},
			{"9:SetBusyEvent(true)", "11:SetInvulnerableEvent(true)"}},
		{"a target acquired plays its event with no context", {objectValue("TargetAcquired", 11, 5), objectValue("TargetAcquired", unknown, 0)},
			{"11:PlayClientEffectEventEvent(none,_targetAcquired)"}},
		{"a client-effect event with its context, and with a context nobody knows", {playClientEffect("PlayClientEffectEventEvent", 10, 11, wireTypeId("_level")),
			playClientEffect("PlayClientEffectEventEvent", 10, unknown, wireTypeId("_potion")), playClientEffect("PlayClientEffectEventEvent", unknown, 10, wireTypeId("_level"))},
			{"10:PlayClientEffectEventEvent(11,_level)", "10:PlayClientEffectEventEvent(none,_potion)"}},
		{"a client effect on an object with client data, aimed at the other object", {playClientEffect("PlayClientEffectObject", 10, 11, spark)},
			{"effect(clienteffect/spark.cef,11,at (0 0 0) heading 0.000)"}},
		{"an unknown second object goes on as none", {playClientEffect("PlayClientEffectObject", 10, unknown, spark)}, {"effect(clienteffect/spark.cef,none,at (0 0 0) heading 0.000)"}},
		{"an object without client data gets no effect", {playClientEffect("PlayClientEffectObject", 11, 10, spark)}, {}},
		{"an unknown effect warns", {playClientEffect("PlayClientEffectObject", 10, 11, 0x12345678u)},
			{"warning:Unable to determine asset name for asset crc 0x12345678 (cef, PlayClientEffectMessageHandler)"}},
		{"an unknown object neither plays nor warns", {playClientEffect("PlayClientEffectObject", unknown, 11, 0x12345678u)}, {}},
		{"an effect played once per session plays once", {playClientEffect("PlayClientEffectObject", 10, 9, wireTypeId("clienteffect/once.cef")),
			playClientEffect("PlayClientEffectObject", 10, 9, wireTypeId("clienteffect/once.cef"))}, {"effect(clienteffect/once.cef,9,at (0 0 0) heading 0.000)"}},
		{"a cutscene", {cutscene("cutscene/intro.cut")}, {"session:CutsceneEvent(cutscene/intro.cut)"}},
		{"a bark by its file's CRC; an unknown CRC says nothing", {bark(wireTypeId("bark/hello.brk")), bark(0xDEADBEEFu), bark(spark)}, {"session:BarkEvent(bark/hello.brk)"}},
		{"animation-state modifiers", {objectValue("AddAnimationStateModifier", 20, wireTypeId("nomove")), objectValue("RemoveAnimationStateModifier", 20, 0xFFFFFFFFu),
			objectValue("AddAnimationStateModifier", unknown, 1)},
			{"20:AddAnimationStateModifierEvent(" + std::to_string(wireTypeId("nomove")) + ")", "20:RemoveAnimationStateModifierEvent(4294967295)"}},
	};
	expectRows(rows);
	ASSERT_EQ(m_clientData->added.size(), 3u);
	for (std::shared_ptr<Object> const & effect : m_clientData->added)
		EXPECT_TRUE(effect->isInWorld());
}

TEST_F(ObjectMotionAiHandlersFixture, motionReachesTheSessionWhetherOrNotItKnowsTheObjectAndOrdersReachTheirObjects)
{
	uint32 const unknown = 77;
	std::vector<Row> const rows = {
		{"a simple motion of another object", {motion("MotionSimple", 10, 2.5f, -3.0f, cms_halfOne, cms_halfMinusTwo)},
			{"10:SetMotionPathEvent([(2.5 -3)],(1 -2))", "session:ReceivedMotionEvent(10,[(2.5 -3)],(1 -2),false)"}},
		{"an override of an unknown object still fires", {motion("MotionOverride", unknown, 1.0f, 1.0f, cms_halfOne, cms_halfMinusTwo)},
			{"session:ReceivedMotionEvent(77,[(1 1)],(1 -2),true)"}},
		{"a complex path, and an empty one", {motionComplex(11, {{1.0f, 2.0f}, {3.0f, 4.0f}}, 0, 0), motionComplex(9, {}, cms_halfOne, 0)},
			{"11:SetMotionPathEvent([(1 2),(3 4)],(0 0))", "session:ReceivedMotionEvent(11,[(1 2),(3 4)],(0 0),false)", "session:ReceivedMotionEvent(9,[],(1 0),false)"}},
		{"a move-to order", {moveTo(10, 11, "hp_seat", 1.0f, 2.0f, 3.0f, 3, 1.5f, 7, 8, 2.0f)},
			{"10:ClientMoveToEvent(11,hp_seat,at (1 2 3) heading 0.000,1.5,7,8,2)", "session:ReceivedMoveToEvent(10 to 11/hp_seat at (1 2 3) heading 0.000)"}},
		{"a freeze stops, then sets the velocity; nothing for an unknown object", {freeze(20, 1.0f, 2.0f, 3.0f, 4.0f, 0.0f, -1.0f, 0.5f), freeze(unknown, 1.0f, 2.0f, 3.0f, 4.0f, 0.0f, 0.0f, 0.0f)},
			{"20:FreezeEvent((1 2),(3 4))", "20:SetExternalVelocityEvent((0 -1 0.5))"}},
		{"speed and pushes", {objectFloat("SetSpeedMultiplier", 20, 1.5f), addExternalVelocity(20, 1.0f, 0.0f, -1.0f, 0.0f, 1.0f, 0.0f),
			objectFloat("SetSpeedMultiplier", unknown, 2.0f), addExternalVelocity(unknown, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f)},
			{"20:SetSpeedMultiplierEvent(1.5)", "20:AddExternalVelocityEvent((1 0 -1),(0 1 0))"}},
		{"the server's debug motion reaches a motion property only", {debugMotion(20, 1.0f, 2.0f, 3.0f, 3, {{5.0f, 6.0f}}), debugMotion(11, 1.0f, 2.0f, 3.0f, 3, {{5.0f, 6.0f}}),
			debugMotion(unknown, 0.0f, 0.0f, 0.0f, 3, {})}, {}},
	};
	expectRows(rows);
	ClientMotionProperty const * const motion = dynamic_cast<ClientMotionProperty const *>(m_model->getObjectById(20)->getProperty(MotionProperty::getClassPropertyId()).get());
	ASSERT_NE(motion, nullptr);
	EXPECT_EQ(text(motion->getServerDebugTransform()) + "," + text(motion->getServerDebugPath()), "at (1 2 3) heading 0.000,[(5 6)]");
}

TEST_F(ObjectMotionAiHandlersFixture, anEngagedMessageSetsTheBehaviourPropertyWithAnyNonzeroByte)
{
	std::shared_ptr<Object> const brute = m_model->getObjectById(20);
	ASSERT_TRUE(brute);
	AiBehaviorProperty const * const property = AiBehaviorProperty::find(*brute);
	ASSERT_TRUE(property);
	EXPECT_EQ(SessionPropertyIds::getAiBehaviorProperty(), AiBehaviorProperty::getClassPropertyId());
	EXPECT_EQ(SessionPropertyIds::getAiProperty(), AiProperty::getClassPropertyId());
	EXPECT_FALSE(property->isEngaged());
	EXPECT_EQ(exchange({aiEngaged(20, 2)}), std::vector<std::string>{});
	EXPECT_TRUE(property->isEngaged());
	// Not for an object without the property, nor an unknown one.
	EXPECT_EQ(exchange({aiEngaged(11, 0), aiEngaged(77, 0)}), std::vector<std::string>{});
	EXPECT_TRUE(property->isEngaged());
	EXPECT_EQ(exchange({aiEngaged(20, 0)}), std::vector<std::string>{});
	EXPECT_FALSE(property->isEngaged());
}

TEST_F(ObjectMotionAiHandlersFixture, aiStateReachesTheBehaviourPropertyAndALevelItsObject)
{
	uint32 const unknown = 77;
	std::vector<Row> const rows = {
		{"a level and its value", {updateAiLevel(11, 4, 250.0f), updateAiLevel(unknown, 1, 1.0f)}, {"11:UpdateAiLevelEvent(4,250)"}},
	};
	expectRows(rows);

	// The server's drawings reach the client's behaviour property; a creature without one hears nothing.
	EXPECT_EQ(exchange({debugAiBehavior(20, 2, lineDrawable(1.0f) + lineDrawable(2.0f)), debugAiBehavior(11, 1, lineDrawable(1.0f))}), std::vector<std::string>{});
	EXPECT_EQ(debugDrawables(), "line to (1 0 0),line to (2 0 0)");
	// Nothing after a drawable of no known kind can be read: the message is dropped whole.
	EXPECT_EQ(exchange({debugAiBehavior(20, 2, lineDrawable(3.0f) + WireBuilder().raw("XXXX").u32(5).bytes())}),
		std::vector<std::string>{"warning:DebugDrawableFactory: Tried to create drawable with unbound Tag XXXX"});
	EXPECT_EQ(debugDrawables(), "line to (1 0 0),line to (2 0 0)");
	// A count of 0 empties the list.
	EXPECT_EQ(exchange({debugAiBehavior(20, 0, std::string())}), std::vector<std::string>{});
	EXPECT_EQ(debugDrawables(), "");
}
