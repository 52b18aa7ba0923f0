#ifndef INCLUDED_DatalessObjectAction_H
#define INCLUDED_DatalessObjectAction_H

#include "shared/objectAction/ObjectAction.h"

class DataFileReadInterface;

// The shape of the kinds without data: FORM tag > CHUNK "0000", empty, or in the form layout
// FORM tag > FORM "0000", empty (an unknown version is fatal). They edit and validate nothing,
// describe themselves by their class name and do nothing when performed unless the kind says
// otherwise.
class DatalessObjectAction : public ObjectAction
{
public:
	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	enum Layout
	{
		L_chunk,
		L_form
	};

	// The chunk layout unless the kind says otherwise.
	virtual Layout getLayout() const;

	void load(DataFileReadInterface & reader);
};

#endif
