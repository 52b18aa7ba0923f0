#ifndef INCLUDED_BobPropertyTemplate_H
#define INCLUDED_BobPropertyTemplate_H

#include "shared/property/PropertyTemplate.h"

#include <array>
#include <memory>

class DataFileReadInterface;

namespace BobPropertyTemplateNamespace
{
	extern char const * const ms_className;
}

// Makes an object float: sine offsets of its position along the three parent axes and sine
// yaw, pitch and roll about its own axes, around where it entered the world.
//
//   FORM "BOBP" > FORM "0000" > CHUNK "XOFF", "YOFF", "ZOFF", "YAW_", "PITC", "ROLL", in this
//   order, each optional: float phase (radians), float frequency (cycles a second), float
//   amplitude (units of the parent space; degrees for the three rotations)
//
// A channel the file leaves out keeps the value it had (0 in a new template).
class BobPropertyTemplate : public PropertyTemplateTemplate<makeTag("BOBP"), &BobPropertyTemplateNamespace::ms_className, makeTag("0000")>
{
public:
	struct BobChannel
	{
		float phase = 0.0f;
		float frequency = 0.0f;
		// Radians for the rotation channels.
		float amplitude = 0.0f;
	};

	enum Channel
	{
		C_xOffset,
		C_yOffset,
		C_zOffset,
		C_yaw,
		C_pitch,
		C_roll,
		C_count
	};

	typedef std::array<BobChannel, C_count> Channels;

	// Binds "BOBP" in the property template list; the exit chain unbinds it. With
	// createProperties false the templates still load but make no property.
	static void install(bool createProperties);
	static std::shared_ptr<PropertyTemplate> create();
	static std::shared_ptr<PropertyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	BobPropertyTemplate();
	BobPropertyTemplate(CrcString const & fileName, DataFileReadInterface & reader);

	// "MOTN", shared with the game's other motion property templates.
	Tag getBasePropertyTag() const override;
	std::shared_ptr<Property> createProperty(Object & owner) const override;
	// Reads its own file again over the current values; a missing file is fatal.
	void reload() override;

	Channels const & getChannels() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	Channels m_channels;
};

#endif
