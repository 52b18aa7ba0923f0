#ifndef INCLUDED_DataEncoderText_H
#define INCLUDED_DataEncoderText_H

#include <string>

class DataEncoder;

// The fields of a data encoder as text, one line per field, so a test can compare a
// definition's editor encoding with the expected one at a glance:
//
//   name=selection[,a,b]=b          choices in order (an empty one shows as nothing), then the selected
//   chance=float 0.5
//   file=file(title,directory,0)=object/a.obt
//   sub=sub-encoder                 then its fields, indented by two blanks
//   list=list 2                     then "  template:" and "  element:" blocks, indented
//
// Integers, booleans and strings read "integer 3", "boolean true", "string abc".
namespace DataEncoderText
{
	std::string describe(DataEncoder const & encoder);
}

#endif
