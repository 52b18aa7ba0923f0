#ifndef INCLUDED_ExtensionString_H
#define INCLUDED_ExtensionString_H

// Whether a GL extension string names an extension: the name followed by a blank or the end
// of the string, so that one name is never found inside a longer one.
bool hasExtension(char const * extensions, char const * name);

#endif
