/*
 * Recording test doubles for the object, property and world tests: an appearance, its template, a
 * property and a notification, each appending "name:event" strings to a Log that the test owns and
 * later compares with an expected sequence. A test builds an Object with makeObject. It then
 * attaches doubles with addTestProperty and setTestAppearance, which construct each double and
 * hand it to the owner. The doubles keep a raw pointer to the log, so the log has to outlive them.
 * Public fields such as alterAnswer, dynamicHardpoints, valuesToRead and onAlter are set by the
 * test before the engine calls in, to steer what each double answers.
 */
#ifndef INCLUDED_ObjectTestKit_H
#define INCLUDED_ObjectTestKit_H

// Small recording kinds for the object, property and world tests: an appearance with its
// template, a property and a notification that log what is done to them.

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/core/Crc.h"
#include "shared/core/CrcString.h"
#include "shared/message/MessageReader.h"
#include "shared/message/MessageWriter.h"
#include "shared/object/Object.h"
#include "shared/object/ObjectNotification.h"
#include "shared/property/Property.h"

#include "testSupport/TestAppearances.h"

#include <cfloat>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ObjectTestKitNamespace
{
	// Entries are kept in call order; each is the double's name, a colon and the event, for
	// example "appearance:alter".
	typedef std::vector<std::string> Log;

	// An appearance with an answer for alter, an extent and hardpoints that may move.
	class TestAppearance : public PlainTestAppearance
	{
	public:
		// A null log turns recording off; name becomes the prefix of every entry.
		TestAppearance(Object * owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate, std::string name, Log * log) :
			PlainTestAppearance(owner, appearanceTemplate), m_name(std::move(name)), m_log(log)
		{
		}

		void addToWorld() override
		{
			// The call is logged first, and then the base Appearance version still runs, so the
			// double adds logging without replacing the engine's own world handling.
			record("addToWorld");
			Appearance::addToWorld();
		}

		void removeFromWorld() override
		{
			record("removeFromWorld");
			Appearance::removeFromWorld();
		}

		float alter(float elapsedSeconds) override
		{
			// Does no work of its own: it stores elapsedSeconds in lastElapsed and returns
			// alterAnswer, so a test can both see the time the engine passed and dictate the
			// reply.
			record("alter");
			lastElapsed = elapsedSeconds;
			return alterAnswer;
		}

		// Names found in dynamicHardpoints win over the base lookup and are reported as dynamic;
		// any other name falls through to Appearance::findHardpoint. Example: with
		// dynamicHardpoints["muzzle"] set, asking for "muzzle" returns that transform with dynamic
		// true.
		bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const override
		{
			auto const found = dynamicHardpoints.find(name.getStdString());
			if (found == dynamicHardpoints.end())
				return Appearance::findHardpoint(name, hardpointTransform, dynamic);
			hardpointTransform = found->second;
			dynamic = true;
			return true;
		}

		float alterAnswer = FLT_MAX;
		// Starts at -1, a value a test can compare against to see whether alter has stored
		// anything.
		float lastElapsed = -1.0f;
		// Keyed by the plain text of the hardpoint name; a test may change entries between calls
		// to make a hardpoint move.
		std::map<std::string, Transform> dynamicHardpoints;

	private:
		void record(char const * what) const
		{
			if (m_log)
				m_log->push_back(m_name + ":" + what);
		}

		std::string const m_name;
		Log * const m_log;
	};

	// A template whose extent and hardpoints a test sets.
	class TestAppearanceTemplate : public AppearanceTemplate
	{
	public:
		explicit TestAppearanceTemplate(char const * name) : AppearanceTemplate(CrcString(name)) {}

		Tag getTag() const override { return makeTag("TAPP"); }
		std::shared_ptr<Appearance> createAppearance(Object * owner) const override
		{
			// Appearances made here have no template and a null log, so they record nothing; tests
			// that need a log use setTestAppearance instead.
			return std::make_shared<TestAppearance>(owner, std::shared_ptr<AppearanceTemplate const>(), "appearance", nullptr);
		}
		Transform const * findHardpoint(CrcString const & name) const override
		{
			// Without a hardpoints map, every name misses and null is returned.
			return hardpoints ? hardpoints->findHardpoint(name) : nullptr;
		}

		std::shared_ptr<HardpointMap> hardpoints;
	};

	// A property of any class id; logs its world membership, alters and baselines.
	class TestProperty : public Property
	{
	public:
		// The property id is the CRC of className, so two properties with the same class name
		// share an id. With baselines true, the property subscribes while it is constructed and
		// unsubscribes in its destructor.
		TestProperty(Object & owner, std::string className, bool alters, Log * log, bool baselines = false) :
			Property(owner), m_className(std::move(className)), m_id(Crc::calculate(m_className.c_str())), m_alters(alters), m_log(log), m_baselines(baselines)
		{
			if (m_baselines)
				subscribeToBaselines();
		}

		~TestProperty() override
		{
			if (m_baselines)
				unsubscribeFromBaselines();
		}

		uint32 getPropertyId() const override { return m_id; }
		char const * getPropertyName() const override { return m_className.c_str(); }
		bool isPropertyId(uint32 const propertyId) const override { return propertyId == m_id; }
		bool needsAlter() const override { return m_alters; }
		std::string getDebugInformation() const override { return debugInformation; }

		void addedToWorld() override { record("addedToWorld"); }
		void removedFromWorld() override { record("removedFromWorld"); }

		float alter(float) override
		{
			// The call is logged before onAlter runs, so anything onAlter causes lands after this
			// entry; the result is alterAnswer whatever onAlter did.
			record("alter");
			if (onAlter)
				onAlter();
			return alterAnswer;
		}

		// Reads one uint32 per value it is told to expect.
		void unpackBaselines(MessageReader & reader) override
		{
			record("unpack");
			// valuesRead is appended to and never cleared, so repeated unpacks accumulate; a
			// valuesToRead of zero or less reads nothing.
			for (int i = 0; i < valuesToRead; ++i)
			{
				uint32 value = 0;
				reader >> value;
				valuesRead.push_back(value);
			}
		}

		// Writes the values it is told to write.
		void packBaselines(MessageWriter & writer) override
		{
			record("pack");
			for (uint32 const value : valuesToWrite)
				writer << value;
		}

		float alterAnswer = FLT_MAX;
		std::string debugInformation;
		std::function<void()> onAlter;
		// The number of uint32 values unpackBaselines pulls from the reader.
		int valuesToRead = 0;
		std::vector<uint32> valuesRead;
		std::vector<uint32> valuesToWrite;

	private:
		void record(char const * what) const
		{
			if (m_log)
				m_log->push_back(m_className + ":" + what);
		}

		std::string const m_className;
		uint32 const m_id;
		bool const m_alters;
		Log * const m_log;
		bool const m_baselines;
	};

	// Logs every call with the object's network id; with hearsTransforms false it says it does
	// not hear transform changes (and logs any that reach it all the same).
	class RecordingNotification : public ObjectNotification
	{
	public:
		// propagates is the fixed answer to propagatesToChildObjects for any parent and child
		// pair.
		RecordingNotification(std::string name, Log * log, bool propagates = false, bool hearsTransforms = true) : m_name(std::move(name)), m_log(log), m_propagates(propagates), m_hearsTransforms(hearsTransforms) {}

		void addedToWorld(std::shared_ptr<Object> const & object) override { record("addedToWorld", *object); }
		void removedFromWorld(std::shared_ptr<Object> const & object) override { record("removedFromWorld", *object); }
		void positionAndRotationChanged(std::shared_ptr<Object> const & object, Transform const &) override { record("positionAndRotationChanged", *object); }
		void positionChanged(std::shared_ptr<Object> const & object, Transform const &) override { record("positionChanged", *object); }
		void rotationChanged(std::shared_ptr<Object> const & object, Transform const &) override { record("rotationChanged", *object); }
		void extentChanged(std::shared_ptr<Object> const & object) override { record("extentChanged", *object); }
		bool propagatesToChildObjects(Object const &, Object const &) override { return m_propagates; }
		bool hearsTransformChanges() const override { return m_hearsTransforms; }

	private:
		void record(char const * what, Object const & object) const
		{
			// The network id follows a '#', so a test can tell which object a call was for, as in
			// "n:extentChanged#7".
			m_log->push_back(m_name + ":" + what + "#" + std::to_string(object.getNetworkId()));
		}

		std::string const m_name;
		Log * const m_log;
		bool const m_propagates;
		bool const m_hearsTransforms;
	};

	// The network id given here is the one RecordingNotification prints after '#'.
	inline std::shared_ptr<Object> makeObject(int32 const networkId)
	{
		std::shared_ptr<Object> const object(new Object);
		object->setNetworkId(networkId);
		return object;
	}

	template <typename T, typename... Arguments>
	std::shared_ptr<T> addTestProperty(Object & owner, Arguments &&... arguments)
	{
		// The owner is passed first and then the rest, so T must take the owner as its first
		// constructor argument, as TestProperty does. The returned pointer lets a test set fields
		// after the owner already holds the property.
		std::shared_ptr<T> const property(new T(owner, std::forward<Arguments>(arguments)...));
		owner.addProperty(property);
		return property;
	}

	inline std::shared_ptr<TestAppearance> setTestAppearance(Object & owner, Log * log, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate = std::shared_ptr<AppearanceTemplate const>())
	{
		// Unlike TestAppearanceTemplate::createAppearance, this one gets the owner's address and
		// the caller's log.
		std::shared_ptr<TestAppearance> const appearance = std::make_shared<TestAppearance>(&owner, appearanceTemplate, "appearance", log);
		owner.setAppearance(appearance);
		return appearance;
	}
}

#endif
