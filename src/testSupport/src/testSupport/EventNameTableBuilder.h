#ifndef INCLUDED_EventNameTableBuilder_H
#define INCLUDED_EventNameTableBuilder_H

#include "testSupport/DataFileBuilder.h"

#include <string>
#include <vector>

// An event-name table written by hand: FORM <form> > CHUNK "0000" of the names for "0000"
// (or any other version); FORM <form> > FORM "0001" > CHUNK "DATA" of the names, CHUNK "DEPR"
// of the deprecated ones, for "0001".
DataFileBuilder makeEventNameTableFile(std::string const & form, std::string const & version, std::vector<std::string> const & names, std::vector<std::string> const & deprecated = {});

#endif
