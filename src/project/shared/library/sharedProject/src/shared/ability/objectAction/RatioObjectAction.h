#ifndef INCLUDED_RatioObjectAction_H
#define INCLUDED_RatioObjectAction_H

#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds that set health or mana to a ratio: of the maximum or of the current
// value, whether it may rise or fall, relative or absolute. The zone server applies it;
// performing does nothing here, and validation finds nothing. Only version "0000" exists:
//
//   FORM tag > CHUNK "0000": float "ratio"; int8 "of maximum"; int8 "allow increase";
//   int8 "allow decrease"; int8 "relative"
//
// Defaults 0.5, true, true, true, false. The description is "<class name> %g", then "of
// maximum" or "of current", then "(relative)" or "(absolute)".
class RatioObjectAction : public ObjectAction
{
public:
	float getRatio() const;
	bool isOfMaximum() const;
	bool allowsIncrease() const;
	bool allowsDecrease() const;
	bool isRelative() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes each value the encoder holds.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	RatioObjectAction();

	void load(DataFileReadInterface & reader);

private:
	float m_ratio;
	bool m_ofMaximum;
	bool m_allowIncrease;
	bool m_allowDecrease;
	bool m_relative;
};

#endif
