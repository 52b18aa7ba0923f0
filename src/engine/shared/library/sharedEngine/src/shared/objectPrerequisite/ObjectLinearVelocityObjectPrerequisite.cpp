/*
 * Implements the velocity-comparing prerequisite. install registers both create functions under
 * "OVOP" and puts removal on the ExitChain. The reader form of create builds an instance through
 * load, which accepts versions 0000 and 0001, while write always emits 0001. isSatisfied asks the
 * object for its movement velocity, picks one axis or the magnitude, and compares that value with
 * the threshold through compareFloats. encodeData and decodeData exchange the component name,
 * comparison symbol and threshold with the editor.
 */
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"

#include "shared/core/CallChain.h"
#include "shared/core/CrcString.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/event/Event.h"
#include "shared/math/Vector.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ObjectLinearVelocityObjectPrerequisiteNamespace
{
	// Version 0000 holds the threshold and then the comparison name. Version 0001 holds the
	// component as an int8, then the name, then the threshold.
	Tag const cms_velocityVersion0000 = makeTag("0000");
	Tag const cms_velocityVersion0001 = makeTag("0001");
	Tag const cms_velocityDataTag = makeTag("DATA");

	char const * const cms_velocityPrerequisiteName = "ObjectLinearVelocityObjectPrerequisite";

	std::vector<CrcString> const & getVelocityComponentNames()
	{
		// The position of each name is its Component value, and encodeData and decodeData convert
		// by that position, so the order must stay x, y, z, magnitude.
		static std::vector<CrcString> const names{CrcString("x"), CrcString("y"), CrcString("z"), CrcString("magnitude")};
		return names;
	}
}

using namespace ObjectLinearVelocityObjectPrerequisiteNamespace;

Tag const ObjectLinearVelocityObjectPrerequisite::cms_tag = makeTag("OVOP");

void ObjectLinearVelocityObjectPrerequisite::install()
{
	// The overloaded name create is passed twice: the function-pointer types make the compiler
	// pick the no-argument overload for the default slot and the reader overload for the reader
	// slot.
	ObjectPrerequisiteFactory::registerObjectPrerequisite(cms_tag, cms_velocityPrerequisiteName, create, create);
	ExitChain::add(remove, "ObjectLinearVelocityObjectPrerequisite");
}

void ObjectLinearVelocityObjectPrerequisite::remove()
{
	ObjectPrerequisiteFactory::unregisterObjectPrerequisite(cms_tag);
}

std::shared_ptr<ObjectPrerequisite> ObjectLinearVelocityObjectPrerequisite::create()
{
	return std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
}

std::shared_ptr<ObjectPrerequisite> ObjectLinearVelocityObjectPrerequisite::create(DataFileReadInterface & reader)
{
	std::shared_ptr<ObjectLinearVelocityObjectPrerequisite> const prerequisite = std::make_shared<ObjectLinearVelocityObjectPrerequisite>();
	prerequisite->load(reader);
	return prerequisite;
}

// Made on first use: the id is a CRC worked out at run time.
QueryType<Vector> const & ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery()
{
	static QueryType<Vector> const query("GetMovementVelocityQuery");
	return query;
}

// A default-made instance compares with CT_false, which compareValues answers false for every
// value, so it is never satisfied until set or decodeData changes the type.
ObjectLinearVelocityObjectPrerequisite::ObjectLinearVelocityObjectPrerequisite() :
	ObjectPrerequisite(),
	m_component(C_magnitude),
	m_comparisonType(CT_false),
	m_threshold(0.0f)
{
}

void ObjectLinearVelocityObjectPrerequisite::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	// If reportUnknownVersionTag returns, reading goes on: the next form is entered and read
	// through the else branch, as if it used the 0000 layout.
	if (version != cms_velocityVersion0000 && version != cms_velocityVersion0001)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterChunk(cms_velocityDataTag);

	std::string comparisonName;
	if (version == cms_velocityVersion0001)
	{
		// A stored byte outside 0..3 is clamped rather than rejected. For example, 7 becomes
		// C_magnitude and -2 becomes C_x.
		m_component = std::clamp<int32>(reader.readInt8(), C_x, C_magnitude);
		reader.readString(comparisonName);
		m_threshold = reader.readFloat();
	}
	else
	{
		// The older layout has no component: it compares the magnitude.
		m_threshold = reader.readFloat();
		reader.readString(comparisonName);
	}
	// The name is matched without regard to case, and any other text is fatal, so a loaded
	// instance holds a type from the table.
	m_comparisonType = ObjectPrerequisite::getComparisonType(comparisonName, reader.getFileName());

	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

int32 ObjectLinearVelocityObjectPrerequisite::getComponent() const
{
	return m_component;
}

int32 ObjectLinearVelocityObjectPrerequisite::getComparisonType() const
{
	return m_comparisonType;
}

float ObjectLinearVelocityObjectPrerequisite::getThreshold() const
{
	return m_threshold;
}

void ObjectLinearVelocityObjectPrerequisite::set(int32 const component, int32 const comparisonType, float const threshold)
{
	m_component = component;
	m_comparisonType = comparisonType;
	m_threshold = threshold;
}

bool ObjectLinearVelocityObjectPrerequisite::isSatisfied(Object const & object) const
{
	// Asking changes nothing of the object.
	Vector const velocity = getMovementVelocityQuery().ask(const_cast<Object &>(object), Vector(0.0f, 0.0f, 0.0f));
	float value = 0.0f;
	// The query's default answer is a zero vector, so an object nobody answers for gives 0 for
	// every component and for the magnitude.
	switch (m_component)
	{
	case C_x:
		value = velocity.x;
		break;
	case C_y:
		value = velocity.y;
		break;
	case C_z:
		value = velocity.z;
		break;
	// Besides C_magnitude, any value that set stores outside 0..2 also lands here and compares the
	// magnitude.
	default:
		// Vector::magnitude, written out: asked of every guarded object every frame.
		value = std::sqrt(velocity.magnitudeSquared());
		break;
	}
	// For example, velocity (3, 0, 4) with C_magnitude gives 5. With CT_greater and threshold 4
	// that is satisfied; with C_x it gives 3, which is not greater than 4.
	return compareFloats(value, m_comparisonType, m_threshold);
}

std::string ObjectLinearVelocityObjectPrerequisite::describe() const
{
	char buffer[256];
	// The text names neither the component nor the object's current value. A type outside the
	// table prints the empty symbol, and snprintf cuts the text to fit the 256-byte buffer.
	snprintf(buffer, sizeof(buffer), "%s (velocity is %s %.2f)", cms_velocityPrerequisiteName, getComparisonSymbol(m_comparisonType).getString(), static_cast<double>(m_threshold));
	return buffer;
}

char const * ObjectLinearVelocityObjectPrerequisite::getName() const
{
	return cms_velocityPrerequisiteName;
}

void ObjectLinearVelocityObjectPrerequisite::encodeData(DataEncoder & encoder, void *) const
{
	std::vector<CrcString> const & componentNames = getVelocityComponentNames();
	// The range check keeps a value stored through set from indexing past the four names; such a
	// value is shown as the empty name.
	bool const knownComponent = m_component >= C_x && m_component <= C_magnitude;
	encoder.setStringSelection("component", componentNames, knownComponent ? componentNames[static_cast<size_t>(m_component)] : CrcString());
	encoder.setStringSelection("comparisonType", getComparisonSymbols(), getComparisonSymbol(m_comparisonType));
	encoder.setFloat("linearVelocityThreshold", m_threshold);
}

void ObjectLinearVelocityObjectPrerequisite::decodeData(DataEncoder const & encoder, void *)
{
	CrcString componentName;
	// A missing entry, or a name not in the list, leaves m_component as it was. A comparison
	// symbol that matches nothing, by contrast, sets CT_false.
	if (encoder.getStringSelection("component", componentName))
	{
		std::vector<CrcString> const & componentNames = getVelocityComponentNames();
		auto const found = std::find(componentNames.begin(), componentNames.end(), componentName);
		if (found != componentNames.end())
			m_component = static_cast<int32>(found - componentNames.begin());
	}

	CrcString symbol;
	if (encoder.getStringSelection("comparisonType", symbol))
		m_comparisonType = getComparisonTypeFromSymbol(symbol);

	encoder.getFloat("linearVelocityThreshold", m_threshold);
}

void ObjectLinearVelocityObjectPrerequisite::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	writer.insertForm(cms_velocityVersion0001);
	writer.insertChunk(cms_velocityDataTag);
	// The component is narrowed to one byte, and load clamps it back into 0..3 when reading.
	writer.writeInt8(static_cast<int8>(m_component), "component");
	// getComparisonName is fatal for a type outside the table, so only types from the table can be
	// written.
	writer.writeString(getComparisonName(m_comparisonType), "comparisonType");
	writer.writeFloat(m_threshold, "threshold");
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// Reports nothing: load has already clamped the component and checked the comparison name.
void ObjectLinearVelocityObjectPrerequisite::validate(CrcString const &, void *) const
{
}
