#ifndef INCLUDED_NameObjectAction_H
#define INCLUDED_NameObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/ObjectAction.h"

#include <vector>

class DataFileReadInterface;

// The shape of the kinds that carry one name of a game table (a flag, a checkpoint, a game
// event), empty by default. Only version "0000" exists (any other is fatal):
//
//   chunk layout: FORM tag > CHUNK "0000": string under the kind's key
//   form layout:  FORM tag > FORM "0000" > CHUNK "DATA": string under the kind's key
//
// The editor shows a selection under the key among the kind's choices, taken from the table
// when encoding; the description is "<class name> <name>" (within 1022 characters). Performing
// does nothing: the zone server keeps the player's record.
class NameObjectAction : public ObjectAction
{
public:
	CrcString const & getNameValue() const;
	void setNameValue(CrcString const & name);

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	// Takes the selected name when the encoder holds the key.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;

protected:
	enum Layout
	{
		L_chunk,
		L_form
	};

	NameObjectAction();

	// The chunk layout unless the kind says otherwise.
	virtual Layout getLayout() const;

	virtual char const * getKey() const = 0;
	// The name the value is written under; the key unless the kind writes it unnamed (null).
	virtual char const * getValueName() const;
	virtual std::vector<CrcString> getChoices() const = 0;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_name;
};

#endif
