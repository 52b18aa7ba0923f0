#ifndef INCLUDED_BooleanObjectAction_H
#define INCLUDED_BooleanObjectAction_H

#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds that carry one switch. Only version "0000" exists (any other is
// fatal):
//
//   FORM tag > CHUNK "0000": int8 under the kind's key (nonzero is true)
//
// The editor shows a Boolean under the key; the description is "<class name> true" or
// "<class name> false". Performing does nothing unless the kind says otherwise; validation
// finds nothing.
class BooleanObjectAction : public ObjectAction
{
public:
	bool getValue() const;
	void setValue(bool value);

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes the Boolean of the key when the encoder holds it.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	explicit BooleanObjectAction(bool defaultValue);

	virtual char const * getKey() const = 0;

	void load(DataFileReadInterface & reader);

private:
	bool m_value;
};

#endif
