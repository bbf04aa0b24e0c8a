#pragma once
// Everything of the DOM stand-in.

#include "msxml/dom_collections.h"
#include "msxml/dom_document.h"
#include "msxml/dom_node.h"
#include "msxml/dom_types.h"
