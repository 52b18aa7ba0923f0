#ifndef INCLUDED_ComparisonObjectPrerequisite_H
#define INCLUDED_ComparisonObjectPrerequisite_H

#include "shared/core/Types.h"
#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"

class DataFileReadInterface;

// The shape of the kinds that compare a value of the object (on the left) with a right-hand
// value by a comparison code: their two members, their forms, their editor fields and their
// description "<class name> <operator> <rhs>" (within 1022 characters; a float with six
// decimals). Both creators start at "less" than 0. Only version "0000" exists:
//
//   form layout:            FORM tag > FORM "0000" > CHUNK "DATA": rhs "rhs", word "comparisonType"
//   chunk layout:           FORM tag > CHUNK "0000": word "comparisonType", rhs "rhs"
//   word-first form layout: FORM tag > FORM "0000" > CHUNK "DATA": word "comparisonType", rhs "rhs"
//
// The word is the code's data-file word, read without regard to case; an unknown word or
// version is fatal. Value is int32 or float.
template <typename Value>
class ComparisonObjectPrerequisite : public ObjectPrerequisite
{
public:
	enum Layout
	{
		L_form,
		L_chunk,
		L_wordFirstForm
	};

	int32 getComparisonType() const;
	Value getRhs() const;
	void set(int32 comparisonType, Value rhs);

	std::string describe() const override;
	// The selection "operator" among the seven operator texts, then "rhs".
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "(null)" and a text that is no operator give code 0; an absent field keeps its value.
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;

protected:
	ComparisonObjectPrerequisite();

	virtual Tag getTag() const = 0;
	// The form layout unless the kind says otherwise.
	virtual Layout getLayout() const;

	void load(DataFileReadInterface & reader);
	bool compare(Value value) const;

private:
	int32 m_comparisonType;
	Value m_rhs;
};

#endif
