#ifndef INCLUDED_MultiplierObjectAction_H
#define INCLUDED_MultiplierObjectAction_H

#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds that carry one factor or chance, 1 by default. Only version "0000"
// exists (any other is fatal):
//
//   FORM tag > CHUNK "0000": float under the kind's value name
//
// The editor shows a float under the value name. A chance describes itself as
// "<class name> %g", a multiplier as "<class name> %f" (within 1022 characters). Performing
// does nothing: the zone server applies the factor.
class MultiplierObjectAction : public ObjectAction
{
public:
	// What validation asks of the value.
	enum Check
	{
		// Warns "%s multiplier %f <= 0 for %s" unless above 0.
		C_aboveZero,
		// Warns "%s uses negative multiplier %f for %s" unless 0 or more.
		C_notNegativeMultiplier,
		// Warns "%s uses negative chance %f for %s" unless 0 or more.
		C_notNegativeChance,
		// Always warns "%s uses deprecated <class name>".
		C_deprecated
	};

	float getValue() const;
	void setValue(float value);

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes the float of the value name when the encoder holds it.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	MultiplierObjectAction();

	// "Multiplier" unless the kind says otherwise.
	virtual char const * getValueName() const;
	// Whether the description prints the value as "%g": a chance's does, unless the kind
	// says otherwise.
	virtual bool describesShortest() const;
	virtual Check getCheck() const = 0;

	void load(DataFileReadInterface & reader);

private:
	float m_multiplier;
};

#endif
