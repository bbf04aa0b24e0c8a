#pragma once
// XML object trees: node classes, their registry and the document over a tree.

#include "XmlNodeStore/child_walk.h"
#include "XmlNodeStore/class_type.h"
#include "XmlNodeStore/top_xml.h"
#include "XmlNodeStore/xml_base.h"
#include "XmlNodeStore/xml_composite.h"
#include "XmlNodeStore/xml_handles.h"
#include "XmlNodeStore/xml_index_array.h"
#include "XmlNodeStore/xml_iterator.h"
