; The story's own title menu.
@showUI TitleUI
@stop

# OnNewGame
@stopMusic
@sound chime
@scene void
@wait 0.6
