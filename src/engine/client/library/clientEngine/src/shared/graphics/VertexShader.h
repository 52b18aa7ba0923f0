#ifndef INCLUDED_VertexShader_H
#define INCLUDED_VertexShader_H

#include "shared/resource/FileResource.h"

// The vertex stage of a shader pass, fetched by file name through VertexShaderList; the kind
// is chosen by the tag of the file's first form ("VSFF" for the fixed-function pipeline).
class VertexShader : public FileResource
{
public:
	explicit VertexShader(CrcString const & fileName);
	~VertexShader() override;

	// Room for programmable kinds; the fixed-function kind does nothing and nothing calls it.
	virtual void prepare() const = 0;
};

#endif
